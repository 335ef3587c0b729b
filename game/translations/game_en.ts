<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>Made by the small games team</translation>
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
        <translation> How to Play</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>兩人輪流在九個方格上選取，第一個選取的人會在該位置上出現&quot;Ｏ&quot;，第二個人會出現&quot;Ｘ&quot;，如此兩人輪流在位置上標記，直到有人連成一直線或是九個位置都被選取為止。</source>
        <translation>Two players take turns to mark a square, the first with &quot;O&quot;, the second with &quot;X&quot;, until one has three in a line or all nine squares are taken.</translation>
    </message>
</context>
<context>
    <name>noughts::MainWindow</name>
    <message>
        <source>%1 者獲勝</source>
        <translation>%1 wins</translation>
    </message>
    <message>
        <source>已經沒路走了</source>
        <translation>No moves left</translation>
    </message>
    <message>
        <source>第 %1 列第 %2 格</source>
        <translation>Row %1, square %2</translation>
    </message>
    <message>
        <source>新遊戲</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>離開</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>說明(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>內容...</source>
        <translation>Contents...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
</context>
</TS>
