<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>noughts::AboutDialog</name>
    <message>
        <source>About Larnimo</source>
        <translation>About Larnimo</translation>
    </message>
    <message>
        <source>Noughts and crosses for two at one mouse</source>
        <translation>Noughts and crosses for two at one mouse</translation>
    </message>
    <message>
        <source>小遊戲工作室 製作</source>
        <translation>小游戏工作室 制作</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>noughts::HelpDialog</name>
    <message>
        <source> 操作說明</source>
        <translation> 操作说明</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>兩人輪流在九個方格上選取，第一個選取的人會在該位置上出現&quot;Ｏ&quot;，第二個人會出現&quot;Ｘ&quot;，如此兩人輪流在位置上標記，直到有人連成一直線或是九個位置都被選取為止。</source>
        <translation>两人轮流在九个方格中选一格，先选的人在所选位置画上“Ｏ”，后选的人画上“Ｘ”，就这样轮流标记，直到有人连成一条直线或九个格子都被选完为止。</translation>
    </message>
</context>
<context>
    <name>noughts::MainWindow</name>
    <message>
        <source>%1 者獲勝</source>
        <translation>%1 获胜</translation>
    </message>
    <message>
        <source>已經沒路走了</source>
        <translation>已经没路可走了</translation>
    </message>
    <message>
        <source>第 %1 列第 %2 格</source>
        <translation>第 %1 行第 %2 格</translation>
    </message>
    <message>
        <source>新遊戲</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>離開</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>說明(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>內容...</source>
        <translation>内容...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
</context>
</TS>
