<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>bomb::FieldArea</name>
    <message>
        <source>插旗</source>
        <translation>插旗</translation>
    </message>
    <message>
        <source>地雷</source>
        <translation>地雷</translation>
    </message>
    <message>
        <source>已開 %1</source>
        <translation>已开 %1</translation>
    </message>
    <message>
        <source>未開</source>
        <translation>未开</translation>
    </message>
    <message>
        <source>第 %1 列第 %2 格 %3</source>
        <translation>第 %1 行第 %2 格 %3</translation>
    </message>
    <message>
        <source>雷區</source>
        <translation>雷区</translation>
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
        <translation>已开格数</translation>
    </message>
    <message>
        <source>time</source>
        <translation>time</translation>
    </message>
    <message>
        <source>秒數</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>地雷</source>
        <translation>地雷</translation>
    </message>
    <message>
        <source>遊戲</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>初學</source>
        <translation>初级</translation>
    </message>
    <message>
        <source>中階</source>
        <translation>中级</translation>
    </message>
    <message>
        <source>高階</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>結束</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>說明</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>關於...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>先將視窗最大化--&gt;按下PLAY--&gt; 可開始玩</source>
        <translation>先把窗口最大化--&gt;按下PLAY--&gt; 就可以开始玩了</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>How To Play</translation>
    </message>
    <message>
        <source>@ Drevanto 1.0: 打開每一個沒有地雷的格子 @</source>
        <translation>@ Drevanto 1.0: 打开每一个没有地雷的格子 @</translation>
    </message>
    <message>
        <source>About The Game</source>
        <translation>About The Game</translation>
    </message>
    <message>
        <source>你陣亡了,按下開始可重玩</source>
        <translation>你阵亡了，按 PLAY 可以重玩</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Sorry</translation>
    </message>
    <message>
        <source>恭喜你成功了, 請問你要再玩嗎? </source>
        <translation>恭喜你成功了！还要再玩一局吗？</translation>
    </message>
    <message>
        <source>如果要再玩, 請按開始</source>
        <translation>要再玩的话，请按 PLAY</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Great</translation>
    </message>
</context>
</TS>
