<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>memory::AboutDialog</name>
    <message>
        <source>燈泡</source>
        <translation>Light bulb</translation>
    </message>
    <message>
        <source>此遊戲為共享軟體，歡迎大家多多下載來玩，如有任何批評指教請 mail 到%1</source>
        <translation>This is shareware: download it and play all you like! Comments and criticism to %1</translation>
    </message>
    <message>
        <source>版權所有 © 2026 小遊戲工作室</source>
        <translation>© 2026 The small games team</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>系統資訊(&amp;S)...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>關於 %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>版本 %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>無法取得系統資訊!</source>
        <translation>Cannot get system information!</translation>
    </message>
</context>
<context>
    <name>memory::GameOverDialog</name>
    <message>
        <source>大笑的臉</source>
        <translation>Laughing face</translation>
    </message>
    <message>
        <source>微笑的臉</source>
        <translation>Smiling face</translation>
    </message>
    <message>
        <source>遊戲過關</source>
        <translation>All Pairs Found</translation>
    </message>
    <message>
        <source> 遊戲過關 </source>
        <translation> All Pairs Found </translation>
    </message>
    <message>
        <source>非常恭喜您過關了...</source>
        <translation>Well done, you won!</translation>
    </message>
    <message>
        <source>您的成績是：</source>
        <translation>Your score:</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>memory::MainWindow</name>
    <message>
        <source>選牌框</source>
        <translation>Card cursor</translation>
    </message>
    <message>
        <source>笑臉</source>
        <translation>smiley</translation>
    </message>
    <message>
        <source>白雲</source>
        <translation>white cloud</translation>
    </message>
    <message>
        <source>地球</source>
        <translation>globe</translation>
    </message>
    <message>
        <source>房子和紅色汽車</source>
        <translation>house and red car</translation>
    </message>
    <message>
        <source>閃電</source>
        <translation>lightning bolt</translation>
    </message>
    <message>
        <source>聖誕樹</source>
        <translation>Christmas tree</translation>
    </message>
    <message>
        <source>客機</source>
        <translation>airliner</translation>
    </message>
    <message>
        <source>一道雲</source>
        <translation>streak of cloud</translation>
    </message>
    <message>
        <source>雪花</source>
        <translation>snowflake</translation>
    </message>
    <message>
        <source>紫紅色汽車</source>
        <translation>magenta car</translation>
    </message>
    <message>
        <source>牌桌</source>
        <translation>Card table</translation>
    </message>
    <message>
        <source>次數：</source>
        <translation>Tries:</translation>
    </message>
    <message>
        <source>遊戲(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>新遊戲(&amp;N)</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>離開遊戲(&amp;E)</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>說明(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>關於(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>蓋著</source>
        <translation>face down</translation>
    </message>
    <message>
        <source>第 %1 列第 %2 格，%3</source>
        <extracomment>%1 the row, %2 the column, %3 the face shown or that the card is face down</extracomment>
        <translation>Row %1, column %2, %3</translation>
    </message>
    <message>
        <source>遊戲進行中</source>
        <translation>Game in Progress</translation>
    </message>
    <message>
        <source>遊戲過關</source>
        <translation>All Pairs Found</translation>
    </message>
</context>
</TS>
