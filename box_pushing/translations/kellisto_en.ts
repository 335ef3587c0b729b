<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>kellisto::AboutDialog</name>
    <message>
        <source>About Kellisto</source>
        <translation>About Kellisto</translation>
    </message>
    <message>
        <source>Version 3.00</source>
        <translation>Version 3.00</translation>
    </message>
    <message>
        <source>分隔線</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>小遊戲工作室 製作</source>
        <translation>By the small games team</translation>
    </message>
    <message>
        <source>九個關卡與所有圖案皆為原創</source>
        <translation>All nine levels and pictures are our own</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kellisto::MainWindow</name>
    <message>
        <source>推車向上</source>
        <translation>cart facing up</translation>
    </message>
    <message>
        <source>推車向下</source>
        <translation>cart facing down</translation>
    </message>
    <message>
        <source>推車向左</source>
        <translation>cart facing left</translation>
    </message>
    <message>
        <source>推車向右</source>
        <translation>cart facing right</translation>
    </message>
    <message>
        <source>地板</source>
        <translation>floor</translation>
    </message>
    <message>
        <source>定點</source>
        <translation>goal</translation>
    </message>
    <message>
        <source>箱子</source>
        <translation>box</translation>
    </message>
    <message>
        <source>定點上的箱子</source>
        <translation>box on a goal</translation>
    </message>
    <message>
        <source>牆壁</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>空</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>第 %1 列第 %2 格 %3</source>
        <translation>Row %1, square %2, %3</translation>
    </message>
    <message>
        <source>棋盤框</source>
        <translation>Board frame</translation>
    </message>
    <message>
        <source>方向鍵踏墊</source>
        <translation>Arrow pad</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>倒退一步</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>本關重來</source>
        <translation>Restart Level</translation>
    </message>
    <message>
        <source>步數</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>已推到定點的箱子 / 定點</source>
        <translation>Boxes on goals / goals</translation>
    </message>
    <message>
        <source>迷宮[&amp;F]</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>上一關</source>
        <translation>Previous Level</translation>
    </message>
    <message>
        <source>下一關</source>
        <translation>Next Level</translation>
    </message>
    <message>
        <source>到...</source>
        <translation>Go To...</translation>
    </message>
    <message>
        <source>結束</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>說明[&amp;H]</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>規則..</source>
        <translation>Rules...</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Kellisto(第%1關)</source>
        <translation>Kellisto (Level%1)</translation>
    </message>
    <message>
        <source>找不到關卡</source>
        <translation>Level not found</translation>
    </message>
    <message>
        <source>無法開啟關卡檔 map.dat</source>
        <translation>Cannot open the level file map.dat</translation>
    </message>
    <message>
        <source>已經到最後一關</source>
        <translation>This is the last level</translation>
    </message>
    <message>
        <source>訊息</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>恭喜你成功了, 跳到下一關</source>
        <translation>Well done! On to the next level.</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Great</translation>
    </message>
    <message>
        <source>請問要到哪一關(1-9)?</source>
        <translation>Which level do you want to go to (1-9)?</translation>
    </message>
    <message>
        <source>到(Goto)</source>
        <translation>Go To</translation>
    </message>
    <message>
        <source>抱歉,沒有這一關</source>
        <translation>Sorry, there is no such level</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>本關重來</source>
        <comment>the button&apos;s picture, with room for a short word</comment>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>kellisto::RulesDialog</name>
    <message>
        <source>規則與操作說明</source>
        <translation>Rules and Keys</translation>
    </message>
    <message>
        <source>利用推車將所有的箱子移動到定點上即可過關.碰到牆壁時,則推車無法再前進;不可同時推動兩個箱子.</source>
        <translation>Push every box onto a goal with the cart to clear the level. The cart stops at a wall and cannot push two boxes at once.</translation>
    </message>
    <message>
        <source>按鍵：</source>
        <translation>Keys:</translation>
    </message>
    <message>
        <source>利用數字盤的8,2,4,6 可上下左右移動,</source>
        <translation>Number pad 8, 2, 4, 6 move the cart,</translation>
    </message>
    <message>
        <source>BS鍵則可後退, 可後退多步</source>
        <translation>Backspace undoes, step after step.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
