<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>bomb::FieldArea</name>
    <message>
        <source>插旗</source>
        <translation>flagged</translation>
    </message>
    <message>
        <source>地雷</source>
        <translation>mine</translation>
    </message>
    <message>
        <source>已開 %1</source>
        <translation>open, %1</translation>
    </message>
    <message>
        <source>未開</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>第 %1 列第 %2 格 %3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <source>雷區</source>
        <translation>Minefield</translation>
    </message>
</context>
<context>
    <name>bomb::MainWindow</name>
    <message>
        <source> PLAY</source>
        <translation> PLAY</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>已開格數</source>
        <translation>Cells opened</translation>
    </message>
    <message>
        <source>time</source>
        <translation>time</translation>
    </message>
    <message>
        <source>秒數</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>地雷</source>
        <translation>Mine</translation>
    </message>
    <message>
        <source>遊戲</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>初學</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>中階</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>高階</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>結束</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>說明</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>關於...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>先將視窗最大化--&gt;按下PLAY--&gt; 可開始玩</source>
        <translation>Maximize the window first --&gt; press PLAY --&gt; start playing</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>How To Play</translation>
    </message>
    <message>
        <source>@ Drevanto 1.0: 打開每一個沒有地雷的格子 @</source>
        <translation>@ Drevanto 1.0: open every cell that hides no mine @</translation>
    </message>
    <message>
        <source>About The Game</source>
        <translation>About The Game</translation>
    </message>
    <message>
        <source>你陣亡了,按下開始可重玩</source>
        <translation>You&apos;ve been blown up. Press PLAY to play again.</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Sorry</translation>
    </message>
    <message>
        <source>恭喜你成功了, 請問你要再玩嗎? </source>
        <translation>Congratulations, you made it! Would you like to play again?</translation>
    </message>
    <message>
        <source>如果要再玩, 請按開始</source>
        <translation>If so, press PLAY.</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Great</translation>
    </message>
</context>
</TS>
