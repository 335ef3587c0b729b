<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>mirabow::MainWindow</name>
    <message>
        <source>Mirabow！</source>
        <translation>Mirabow!</translation>
    </message>
    <message>
        <source>終點線</source>
        <translation>Finish line</translation>
    </message>
    <message>
        <source>跑道底線</source>
        <translation>Bottom of the track</translation>
    </message>
    <message>
        <source>跑道分隔線</source>
        <translation>Lane divider</translation>
    </message>
    <message>
        <source>指向下注按鈕的箭頭</source>
        <translation>Arrow to the bet buttons</translation>
    </message>
    <message>
        <source>箭頭</source>
        <translation>Arrowhead</translation>
    </message>
    <message>
        <source>%1（躍起）</source>
        <translation>%1 (leaping)</translation>
    </message>
    <message>
        <source>%1（落地）</source>
        <translation>%1 (landing)</translation>
    </message>
    <message>
        <source>%1的賠率</source>
        <translation>Odds on %1</translation>
    </message>
    <message>
        <source>%1的下注金額</source>
        <translation>Bet on %1</translation>
    </message>
    <message>
        <source>賭資</source>
        <translation>Bankroll</translation>
    </message>
    <message>
        <source>賠率</source>
        <translation>Odds</translation>
    </message>
    <message>
        <source>下注金額</source>
        <translation>Your bet</translation>
    </message>
    <message>
        <source>哪隻貓會被看好呢</source>
        <translation>Who&apos;s your pick?</translation>
    </message>
    <message>
        <source>你現在有</source>
        <translation>You&apos;ve got</translation>
    </message>
    <message>
        <source>的賭資喔！</source>
        <translation>to play with!</translation>
    </message>
    <message>
        <source>開跑囉！</source>
        <translation>Let&apos;s race!</translation>
    </message>
    <message>
        <source>不玩了啦！</source>
        <translation>I&apos;m done!</translation>
    </message>
    <message>
        <source>一號貓</source>
        <translation>Cat 1</translation>
    </message>
    <message>
        <source>二號貓</source>
        <translation>Cat 2</translation>
    </message>
    <message>
        <source>三號貓</source>
        <translation>Cat 3</translation>
    </message>
    <message>
        <source>四號貓</source>
        <translation>Cat 4</translation>
    </message>
    <message>
        <source>好心的大爺,你所下注的錢已經多於你擁有的錢了!!</source>
        <translation>My dear sir, you&apos;re betting more money than you&apos;ve got!!</translation>
    </message>
    <message>
        <source>你是土匪啊!</source>
        <translation>What are you, a bandit?!</translation>
    </message>
    <message>
        <source>喂!你還沒下注喔!</source>
        <translation>Hey! You haven&apos;t placed a bet yet!</translation>
    </message>
    <message>
        <source>下注啦!</source>
        <translation>Place your bets!</translation>
    </message>
    <message>
        <source>冠軍貓是%1</source>
        <translation>And the winner is %1!</translation>
    </message>
    <message>
        <source>冠軍貓出現啦！</source>
        <translation>We have a winner!</translation>
    </message>
    <message>
        <source>想再玩就按確定吧!</source>
        <translation>Want to play again? Press OK!</translation>
    </message>
    <message>
        <source>想再來嗎?</source>
        <translation>Another round?</translation>
    </message>
    <message>
        <source>確定要離開就按確定吧!</source>
        <translation>Really leaving? Then press OK!</translation>
    </message>
    <message>
        <source>要離開了嗎?</source>
        <translation>Leaving already?</translation>
    </message>
    <message>
        <source>你今天贏錢了!! *^_^*</source>
        <translation>You&apos;re in the money today!! *^_^*</translation>
    </message>
    <message>
        <source>恭喜!恭喜!</source>
        <translation>Woo-hoo! Congrats!</translation>
    </message>
    <message>
        <source>小輸而已,下回再來</source>
        <translation>Only a small loss. Better luck next time</translation>
    </message>
    <message>
        <source>不要傷心</source>
        <translation>Don&apos;t be sad</translation>
    </message>
    <message>
        <source>沒輸沒贏,下回再努力吧!</source>
        <translation>You broke even. Try harder next time!</translation>
    </message>
    <message>
        <source>有空再來</source>
        <translation>Come back soon</translation>
    </message>
</context>
</TS>
