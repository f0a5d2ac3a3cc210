<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Vorne Version 1.61</source>
        <extracomment>The program&apos;s name and version number stay as they are. 86 dialog units wide.</extracomment>
        <translation>Vorneバージョン1.61</translation>
    </message>
    <message>
        <source>Submit your questions or comments to:</source>
        <extracomment>128 dialog units wide.</extracomment>
        <translation>ご質問・ご意見の送付先:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>50 dialog units wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Vorn</source>
        <translation>Vornについて</translation>
    </message>
    <message>
        <source>Copyright © 1998-2011 Halvern. All rights reserved.</source>
        <extracomment>The maker&apos;s name stays as it is. 212 dialog units wide.</extracomment>
        <translation>Copyright © 1998-2011 Halvern. 無断転載を禁じます。</translation>
    </message>
    <message>
        <source>By the Halvern team</source>
        <extracomment>The maker&apos;s name stays as it is. 85 dialog units wide.</extracomment>
        <translation>開発: Halvernチーム</translation>
    </message>
</context>
<context>
    <name>Answer</name>
    <message>
        <source>Current is per phase, input power and loss are totals.</source>
        <translation>電流は1相あたり、入力電力と損失は合計です。</translation>
    </message>
    <message>
        <source>not solved: the torque is 0</source>
        <extracomment>in the Note column beside the quantity that the answer could not solve</extracomment>
        <translation>計算不可: トルクが0です</translation>
    </message>
    <message>
        <source>not solved: the speed is 0</source>
        <extracomment>in the Note column beside the quantity that the answer could not solve</extracomment>
        <translation>計算不可: 回転速度が0です</translation>
    </message>
    <message>
        <source>given</source>
        <extracomment>in the Note column: the value was typed in</extracomment>
        <translation>入力値</translation>
    </message>
    <message>
        <source>solved</source>
        <extracomment>in the Note column: the value was computed from the other two</extracomment>
        <translation>計算値</translation>
    </message>
    <message>
        <source>%1 Hr/Day, %2 Day/Wk, %3 Wk/Yr: %4 Hr/Yr</source>
        <extracomment>%1 hours a day, %2 days a week, %3 weeks a year, %4 hours a year</extracomment>
        <translation>%1 時間/日、%2 日/週、%3 週/年: %4 時間/年</translation>
    </message>
    <message>
        <source>%1 Hr/Day, %2 Day/Wk, %3 Wk/Yr</source>
        <extracomment>%1 hours a day, %2 days a week, %3 weeks a year</extracomment>
        <translation>%1 時間/日、%2 日/週、%3 週/年</translation>
    </message>
    <message>
        <source>Supply</source>
        <extracomment>a label before the supply&apos;s name, voltage and power factor</extracomment>
        <translation>電源</translation>
    </message>
    <message>
        <source>%1, %2 V, power factor %3</source>
        <extracomment>%1 the supply (DC, 1 Ph AC, 3 Ph AC), %2 the voltage, %3 the power factor</extracomment>
        <translation>%1、%2 V、力率 %3</translation>
    </message>
    <message>
        <source>Schedule</source>
        <extracomment>a label before the operating hours, days and weeks</extracomment>
        <translation>運転スケジュール</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>a label before the energy price</extracomment>
        <translation>電気料金単価</translation>
    </message>
    <message>
        <source>%1 $/kWh</source>
        <extracomment>%1 the energy price in $ per kWh</extracomment>
        <translation>%1 $/kWh</translation>
    </message>
    <message>
        <source>No figures: %1</source>
        <extracomment>%1 why the estimate has no figures</extracomment>
        <translation>推定値なし: %1</translation>
    </message>
    <message>
        <source>No costs: %1</source>
        <extracomment>%1 why the estimate has no costs</extracomment>
        <translation>電気料金なし: %1</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>a label before the report&apos;s title as given</extracomment>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>a label before the report&apos;s notes as given</extracomment>
        <translation>備考</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>the shaft speed, as a title in the answer and its tables</extracomment>
        <translation>回転速度</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>the torque, as a title in the answer and its tables</extracomment>
        <translation>トルク</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>the mechanical power, as a title in the answer and its tables</extracomment>
        <translation>出力</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>HALVERN MOTOR TOOLS • ENGINEERING SERIES • </source>
        <extracomment>Round the report&apos;s seal, in capitals; the maker&apos;s name stays.</extracomment>
        <translation>HALVERN モーターツール • 技術シリーズ • </translation>
    </message>
    <message>
        <source>Speed, torque and power of electric motors — and the electrical input behind them</source>
        <extracomment>The report&apos;s banner, under the program&apos;s name.</extracomment>
        <translation>モーターの回転速度・トルク・出力 — そしてそれを支える電気入力</translation>
    </message>
    <message>
        <source>Version 1.61 · Motor sizing software</source>
        <extracomment>The report&apos;s badge; the version number stays.</extracomment>
        <translation>バージョン1.61 · モーター選定ソフト</translation>
    </message>
    <message>
        <source>ENGINEERING SOFTWARE</source>
        <extracomment>Under the maker&apos;s name in the report&apos;s footer, in capitals.</extracomment>
        <translation>エンジニアリングソフトウェア</translation>
    </message>
    <message>
        <source>Known Values</source>
        <extracomment>A heading of the window, drawn as a picture 116 dialog units wide.</extracomment>
        <translation>既知の値</translation>
    </message>
    <message>
        <source>Vorn Calculation</source>
        <extracomment>A heading of the window, drawn as a picture 101 dialog units wide.</extracomment>
        <translation>Vorn計算</translation>
    </message>
    <message>
        <source>Speed Units</source>
        <extracomment>A heading of the window, drawn as a picture 103 dialog units wide.</extracomment>
        <translation>回転速度の単位</translation>
    </message>
    <message>
        <source>Torque Units</source>
        <extracomment>A heading of the window, drawn as a picture 99 dialog units wide.</extracomment>
        <translation>トルクの単位</translation>
    </message>
    <message>
        <source>Power Units</source>
        <extracomment>A heading of the window, drawn as a picture 103 dialog units wide.</extracomment>
        <translation>出力の単位</translation>
    </message>
    <message>
        <source>Annual Operating Cost</source>
        <extracomment>A heading of the window, drawn as a picture 127 dialog units wide.</extracomment>
        <translation>年間電気料金</translation>
    </message>
    <message>
        <source>Electrical Input</source>
        <extracomment>A heading of the window, drawn as a picture 84 dialog units wide.</extracomment>
        <translation>電源</translation>
    </message>
    <message>
        <source>Click here to visit our web site »</source>
        <extracomment>Under the logo, drawn as a picture 132 dialog units wide; the logo is a link.</extracomment>
        <translation>クリックで当社Webサイトへ »</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 the line&apos;s number in the file, %2 what is wrong on it</extracomment>
        <translation>%1行目: %2</translation>
    </message>
    <message>
        <source>not a CSV text file: it holds NUL bytes; save it as &quot;CSV UTF-8&quot; and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; is the name of the spreadsheet&apos;s file type and stays</extracomment>
        <translation>CSVテキストファイルではありません(NULバイトを含んでいます)。&quot;CSV UTF-8&quot;形式で保存し直してください</translation>
    </message>
    <message>
        <source>not a CSV text file: it holds bytes that are not UTF-8; save it as &quot;CSV UTF-8&quot; and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; is the name of the spreadsheet&apos;s file type and stays</extracomment>
        <translation>CSVテキストファイルではありません(UTF-8ではないバイトを含んでいます)。&quot;CSV UTF-8&quot;形式で保存し直してください</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; save it as &quot;CSV UTF-8&quot; (or &quot;CSV&quot;) and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;CSV&quot; are the names of the spreadsheet&apos;s file types and stay</extracomment>
        <translation>ファイルがUTF-16テキストです。&quot;CSV UTF-8&quot;(または&quot;CSV&quot;)形式で保存し直してください</translation>
    </message>
    <message>
        <source>no heading: the first line names the columns (%1)</source>
        <extracomment>%1 the names of the columns, which stay English: name, speed, torque, ...</extracomment>
        <translation>見出しがありません: 1行目に列名(%1)を書いてください</translation>
    </message>
    <message>
        <source>the totals with this motor are beyond the range of numbers</source>
        <translation>このモーターを加えた合計が数値の範囲を超えています</translation>
    </message>
    <message>
        <source>the heading %1 names no speed unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the speed&apos;s unit symbols</extracomment>
        <translation>見出し%1に回転速度の単位(%2)がありません</translation>
    </message>
    <message>
        <source>the heading %1 names no torque unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the torque&apos;s unit symbols</extracomment>
        <translation>見出し%1にトルクの単位(%2)がありません</translation>
    </message>
    <message>
        <source>the heading %1 names no power unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the power&apos;s unit symbols</extracomment>
        <translation>見出し%1に出力の単位(%2)がありません</translation>
    </message>
    <message>
        <source>unknown column %1; the columns are %2</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the names of the columns, which stay English</extracomment>
        <translation>不明な列%1です。列は%2です</translation>
    </message>
    <message>
        <source>the column %1 is there twice</source>
        <extracomment>%1 a column&apos;s name in quotes</extracomment>
        <translation>列%1が重複しています</translation>
    </message>
    <message>
        <source>the heading %1 names a unit where none belongs</source>
        <extracomment>%1 the heading&apos;s cell in quotes</extracomment>
        <translation>見出し%1には単位を付けられません</translation>
    </message>
    <message>
        <source>the heading %1 names a unit other than %2</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the column&apos;s unit symbol in quotes</extracomment>
        <translation>見出し%1の単位が%2ではありません</translation>
    </message>
    <message>
        <source>%1 has both &apos;.&apos; and &apos;,&apos;; write the number without a thousands separator</source>
        <extracomment>%1 the cell in quotes; &apos;.&apos; and &apos;,&apos; stay</extracomment>
        <translation>%1に&apos;.&apos;と&apos;,&apos;の両方があります。桁区切りを付けずに数値を書いてください</translation>
    </message>
    <message>
        <source>%1 has thousands separators; write the number without them</source>
        <extracomment>%1 the cell in quotes</extracomment>
        <translation>%1に桁区切りがあります。桁区切りを付けずに数値を書いてください</translation>
    </message>
    <message>
        <source>%1 could be %2 or %3; write the number without a thousands separator</source>
        <extracomment>%1 the cell in quotes (&quot;1,500&quot;), %2 and %3 the two numbers it could be (1500, 1.500)</extracomment>
        <translation>%1は%2とも%3とも読めます。桁区切りを付けずに数値を書いてください</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a column&apos;s name as the file&apos;s heading has it (voltage, power_factor), %2 what is wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (the settings&apos; value for %2): %3</source>
        <extracomment>%1 a column&apos;s name (voltage, power_factor), %2 a supply (1 Ph AC), %3 what is wrong</extracomment>
        <translation>%1(%2の設定値): %3</translation>
    </message>
    <message>
        <source>more cells than the heading has columns</source>
        <translation>セルの数が見出しの列数を超えています</translation>
    </message>
    <message>
        <source>its figures are beyond the range of numbers</source>
        <extracomment>a row&apos;s motor gives figures too large for the program</extracomment>
        <translation>計算結果が数値の範囲を超えています</translation>
    </message>
    <message>
        <source>give two of speed, torque and power, not three</source>
        <translation>回転速度、トルク、出力は3つではなく2つを指定してください</translation>
    </message>
    <message>
        <source>no speed, torque or power</source>
        <translation>回転速度、トルク、出力のいずれもありません</translation>
    </message>
    <message>
        <source>the estimate needs the power, or two of speed, torque and power</source>
        <translation>推定には出力、または回転速度、トルク、出力のうち2つが必要です</translation>
    </message>
    <message>
        <source>the speed is 0</source>
        <translation>回転速度が0です</translation>
    </message>
    <message>
        <source>the torque is 0</source>
        <translation>トルクが0です</translation>
    </message>
    <message>
        <source>the power is 0</source>
        <translation>出力が0です</translation>
    </message>
    <message>
        <source>supply: %1 is not a supply (dc, 1ph, 3ph)</source>
        <extracomment>%1 the cell as written, in quotes; &quot;supply&quot; is the column&apos;s name, dc, 1ph, 3ph are words a file holds</extracomment>
        <translation>supply: %1は電源の種類ではありません(dc, 1ph, 3ph)</translation>
    </message>
    <message>
        <source>no voltage: give a voltage column or --voltage</source>
        <extracomment>&quot;voltage&quot; in &quot;a voltage column&quot; is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>電源電圧がありません: voltage列か--voltageを指定してください</translation>
    </message>
    <message>
        <source>must not be 0</source>
        <translation>0にはできません</translation>
    </message>
    <message>
        <source>power_factor: a DC supply has the power factor 1.0</source>
        <extracomment>power_factor is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>power_factor: 直流電源の力率は1.0です</translation>
    </message>
    <message>
        <source>no power factor: give a power_factor column or --power-factor</source>
        <extracomment>power_factor is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>力率がありません: power_factor列か--power-factorを指定してください</translation>
    </message>
    <message>
        <source>no efficiency: give an efficiency column or --efficiency</source>
        <extracomment>&quot;efficiency&quot; in &quot;an efficiency column&quot; is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>効率がありません: efficiency列か--efficiencyを指定してください</translation>
    </message>
    <message>
        <source>efficiency: %1 is not a percentage above 0 and at most 100</source>
        <extracomment>%1 the cell as written, in quotes; &quot;efficiency&quot; is the column&apos;s name</extracomment>
        <translation>efficiency: %1は0より大きく100以下のパーセント値ではありません</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column title of the batch answer, above the motors&apos; names</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>in the batch answer&apos;s Name column, on the line of the totals</extracomment>
        <translation>合計</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>a column title of the batch answer, above the quantity that each row solved</extracomment>
        <translation>算出</translation>
    </message>
    <message>
        <source>Energy (kWh/yr)</source>
        <extracomment>a column title of the batch answer: the yearly energy in kWh; &quot;kWh&quot; stays</extracomment>
        <translation>電力量 (kWh/年)</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a column title of the batch answer, above why a motor has no cost</extracomment>
        <translation>注記</translation>
    </message>
    <message>
        <source>speed</source>
        <extracomment>in the batch answer&apos;s Solved column: the speed was solved</extracomment>
        <translation>回転速度</translation>
    </message>
    <message>
        <source>torque</source>
        <extracomment>in the batch answer&apos;s Solved column: the torque was solved</extracomment>
        <translation>トルク</translation>
    </message>
    <message>
        <source>power</source>
        <extracomment>in the batch answer&apos;s Solved column: the power was solved</extracomment>
        <translation>出力</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a column title of the batch answer: %1 Speed, Torque or Power, %2 a unit symbol</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>costs of %1 of %2 motors</source>
        <extracomment>the batch answer&apos;s totals line: the cost is the sum of %1 motors&apos; costs of %2 motors</extracomment>
        <translation>%2台中%1台の電気料金</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>引用符で囲まれたフィールドが閉じられていません</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>フィールドの閉じ引用符の後に文字があります</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&amp;Speed and Torque</source>
        <extracomment>a mode: two of speed, torque and power known, the third solved</extracomment>
        <translation>回転数とトルク(&amp;S)</translation>
    </message>
    <message>
        <source>Speed and Torque</source>
        <translation>回転数とトルク</translation>
    </message>
    <message>
        <source>Sp&amp;eed and Power</source>
        <translation>回転数と出力(&amp;E)</translation>
    </message>
    <message>
        <source>Speed and Power</source>
        <translation>回転数と出力</translation>
    </message>
    <message>
        <source>&amp;Torque and Power</source>
        <translation>トルクと出力(&amp;T)</translation>
    </message>
    <message>
        <source>Torque and Power</source>
        <translation>トルクと出力</translation>
    </message>
    <message>
        <source>&amp;Unit Conversion Only</source>
        <extracomment>a mode: one quantity converted into every unit, no estimate</extracomment>
        <translation>単位換算のみ(&amp;U)</translation>
    </message>
    <message>
        <source>Unit Conversion Only</source>
        <translation>単位換算のみ</translation>
    </message>
    <message>
        <source>Estimation Only</source>
        <extracomment>a mode: the electrical input estimated from the power alone</extracomment>
        <translation>推定のみ</translation>
    </message>
    <message>
        <source>DC</source>
        <extracomment>a supply: direct current</extracomment>
        <translation>直流</translation>
    </message>
    <message>
        <source>1 Ph AC</source>
        <extracomment>a supply: single-phase alternating current</extracomment>
        <translation>単相交流</translation>
    </message>
    <message>
        <source>3 Ph AC</source>
        <extracomment>a supply: three-phase alternating current</extracomment>
        <translation>三相交流</translation>
    </message>
    <message>
        <source>Hr/Day</source>
        <extracomment>hours a day, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>h/日</translation>
    </message>
    <message>
        <source>Day/Wk</source>
        <extracomment>days a week, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>日/週</translation>
    </message>
    <message>
        <source>Wk/Yr</source>
        <extracomment>weeks a year, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>週/年</translation>
    </message>
    <message>
        <source>**ERROR**</source>
        <extracomment>in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>**エラー**</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <extracomment>in a row of the estimate list&apos;s cost column, between &quot;Hr/Day&quot; and &quot;24&quot; (about 12 characters)</extracomment>
        <translation>の上限は</translation>
    </message>
    <message>
        <source>Power Factor can not be larger than 1.0</source>
        <extracomment>a message box when a power factor above 1 is typed</extracomment>
        <translation>力率は1.0を超えることはできません。</translation>
    </message>
    <message>
        <source>Infinity</source>
        <extracomment>a value beyond the largest number, shown in a field</extracomment>
        <translation>無限大</translation>
    </message>
    <message>
        <source>-Infinity</source>
        <extracomment>a value below the smallest number, shown in a field</extracomment>
        <translation>-無限大</translation>
    </message>
    <message>
        <source>Undefined</source>
        <extracomment>a value that is no number (zero divided by zero), shown in a field</extracomment>
        <translation>未定義</translation>
    </message>
</context>
<context>
    <name>Estimate</name>
    <message>
        <source>Unit Conversion Only makes no estimate</source>
        <extracomment>why the estimate has no figures; Unit Conversion Only is the mode&apos;s name</extracomment>
        <translation>「単位換算のみ」では推定しません</translation>
    </message>
    <message>
        <source>the voltage is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>電源電圧が0です</translation>
    </message>
    <message>
        <source>the power factor is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>力率が0です</translation>
    </message>
    <message>
        <source>the speed is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>回転速度が0です</translation>
    </message>
    <message>
        <source>the torque is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>トルクが0です</translation>
    </message>
    <message>
        <source>the power is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>出力が0です</translation>
    </message>
    <message>
        <source>Hr/Day Greater Than 24</source>
        <extracomment>why there is no cost: the hours a day are more than 24; Hr/Day as on the window</extracomment>
        <translation>h/日が24を超えています</translation>
    </message>
    <message>
        <source>Day/Wk Greater Than 7</source>
        <extracomment>why there is no cost: the days a week are more than 7; Day/Wk as on the window</extracomment>
        <translation>日/週が7を超えています</translation>
    </message>
    <message>
        <source>Wk/Yr Greater Than 53</source>
        <extracomment>why there is no cost: the weeks a year are more than 53; Wk/Yr as on the window</extracomment>
        <translation>週/年が53を超えています</translation>
    </message>
    <message>
        <source>Hr/Day, Day/Wk and Wk/Yr must be above 0</source>
        <extracomment>why there is no cost; Hr/Day, Day/Wk and Wk/Yr as on the window</extracomment>
        <translation>h/日、日/週、週/年は0より大きい値にしてください</translation>
    </message>
    <message>
        <source>$/kWh must be above 0</source>
        <extracomment>why there is no cost: the energy price is not above 0</extracomment>
        <translation>$/kWhは0より大きい値にしてください</translation>
    </message>
    <message>
        <source>Eff (%)</source>
        <extracomment>a column title of the estimate list, about 9 characters wide: the efficiency in percent</extracomment>
        <translation>効率 (%)</translation>
    </message>
    <message>
        <source>Current (Amps)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the supply current in amperes</extracomment>
        <translation>入力電流 (A)</translation>
    </message>
    <message>
        <source>Power In (Watts)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the input power in watts</extracomment>
        <translation>入力電力 (W)</translation>
    </message>
    <message>
        <source>Loss (Watts)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the loss in watts</extracomment>
        <translation>損失 (W)</translation>
    </message>
    <message>
        <source>Cost ($/yr)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the yearly energy cost</extracomment>
        <translation>電気料金 ($/年)</translation>
    </message>
</context>
<context>
    <name>EstimateList</name>
    <message>
        <source>Copy Table</source>
        <extracomment>The estimate list&apos;s context menu: copies the whole table.</extracomment>
        <translation>表をコピー</translation>
    </message>
    <message>
        <source>Save Table As…</source>
        <extracomment>The estimate list&apos;s context menu: writes the table to a CSV file.</extracomment>
        <translation>名前を付けて表を保存…</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Copy</source>
        <extracomment>The context menu of a computed value: copies the value as shown.</extracomment>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s name in quotes, %2 the system&apos;s words for the error</extracomment>
        <translation>%1に書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 the file&apos;s name in quotes, %2 the system&apos;s words for the error</extracomment>
        <translation>%1を読み込めません: %2</translation>
    </message>
    <message>
        <source>cannot make the report %1 without graphics</source>
        <extracomment>%1 the PDF file&apos;s name in quotes</extracomment>
        <translation>グラフィックス機能がないためレポート%1を作成できません</translation>
    </message>
    <message>
        <source>cannot make the report %1: %2</source>
        <extracomment>%1 the PDF file&apos;s name in quotes, %2 what went wrong</extracomment>
        <translation>レポート%1を作成できません: %2</translation>
    </message>
    <message>
        <source>no PDF</source>
        <translation>PDFが作成されませんでした</translation>
    </message>
    <message>
        <source>%1 is left as it was</source>
        <extracomment>%1 the --output file&apos;s name in quotes</extracomment>
        <translation>%1は変更されていません</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>names the batch&apos;s input in its errors: &quot;standard input: line 3: ...&quot;</extracomment>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>標準入力を読み込めません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the batch file&apos;s name (or &quot;standard input&quot;), %2 what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is left as it was; --skip-bad-rows writes the good rows to it</source>
        <extracomment>%1 the --output file&apos;s name in quotes</extracomment>
        <translation>%1は変更されていません。--skip-bad-rowsを付けると正常な行をこのファイルに書き込みます</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Vorn Calculator %1</source>
        <extracomment>%1 the version number; &quot;Vorn Calculator&quot; is a name and stays</extracomment>
        <translation>Vorn Calculator %1</translation>
    </message>
    <message>
        <source>Usage: vorn [OPTION]...</source>
        <extracomment>the first line of --help; vorn is the program and stays</extracomment>
        <translation>使い方: vorn [オプション]...</translation>
    </message>
    <message>
        <source>Solves the shaft speed, torque or power of an electric motor and estimates
its electrical input. Without an option, it opens the calculator window;
the options answer on the terminal and open no window.</source>
        <extracomment>lines of at most 79 characters (columns of a terminal)</extracomment>
        <translation>モーターの回転速度、トルク、出力のいずれかを求め、電気入力を推定します。
オプションなしで起動すると計算ウィンドウを開きます。オプションを指定すると
結果を端末に出力し、ウィンドウは開きません。</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>このヘルプを表示して終了します</translation>
    </message>
    <message>
        <source>show the name and version and exit</source>
        <translation>名前とバージョンを表示して終了します</translation>
    </message>
    <message>
        <source>show where Help finds the user manual and exit</source>
        <translation>ヘルプが開くユーザーマニュアルの場所を表示して終了します</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>例:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file or a row of a batch failed, 2 bad usage.</source>
        <extracomment>the program&apos;s exit statuses, 0, 1 and 2, and what each means</extracomment>
        <translation>終了ステータス: 0 成功、1 ファイルまたはバッチの行で失敗、2 使い方の誤り。</translation>
    </message>
    <message>
        <source>VALUE[UNIT]</source>
        <extracomment>the value&apos;s name in &quot;--speed VALUE[UNIT]&quot;: a number, a unit symbol after it or not</extracomment>
        <translation>値[単位]</translation>
    </message>
    <message>
        <source>shaft speed in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>回転速度。単位は%1、省略時は%2</translation>
    </message>
    <message>
        <source>torque in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>トルク。単位は%1、省略時は%2</translation>
    </message>
    <message>
        <source>mechanical power in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>機械出力。単位は%1、省略時は%2</translation>
    </message>
    <message>
        <source>notation of the computed numbers (%1)</source>
        <extracomment>%1 the default notation, a keyword that stays English</extracomment>
        <translation>計算結果の表記(%1)</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>N: the value&apos;s name in &quot;--places N&quot;, a whole number</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>decimal places of scientific and fixed, 0 to 10 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>指数表記と固定小数点での小数点以下の桁数、0～10(%1)</translation>
    </message>
    <message>
        <source>thousands separators in fixed notation (%1)</source>
        <extracomment>%1 the default, &quot;on&quot; or &quot;off&quot;, keywords that stay English</extracomment>
        <translation>固定小数点表記での桁区切り(%1)</translation>
    </message>
    <message>
        <source>precision, supply and schedule as the window keeps them, instead of its first start; the settings file is only read</source>
        <translation>初回起動時の値ではなく、ウィンドウが保存している精度、電源、運転スケジュールを使います。設定ファイルは読み込むだけで書き込みません</translation>
    </message>
    <message>
        <source>DC, single-phase or three-phase supply (%1)</source>
        <extracomment>%1 the default supply, a keyword that stays English</extracomment>
        <translation>電源: 直流、単相、三相(%1)</translation>
    </message>
    <message>
        <source>VOLTS</source>
        <extracomment>the value&apos;s name in &quot;--voltage VOLTS&quot;</extracomment>
        <translation>電圧</translation>
    </message>
    <message>
        <source>supply voltage; needed by the estimate</source>
        <translation>電源電圧。推定に必要です</translation>
    </message>
    <message>
        <source>PF</source>
        <extracomment>the value&apos;s name in &quot;--power-factor PF&quot;: the power factor</extracomment>
        <translation>力率</translation>
    </message>
    <message>
        <source>power factor of an AC supply, -1 to 1, not 0</source>
        <translation>交流電源の力率、-1～1、0は不可</translation>
    </message>
    <message>
        <source>HOURS</source>
        <extracomment>HOURS: the value&apos;s name in &quot;--hours-per-day HOURS&quot;</extracomment>
        <translation>時間</translation>
    </message>
    <message>
        <source>operating hours a day, at most 24 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>1日の運転時間、24以下(%1)</translation>
    </message>
    <message>
        <source>DAYS</source>
        <extracomment>DAYS: the value&apos;s name in &quot;--days-per-week DAYS&quot;</extracomment>
        <translation>日数</translation>
    </message>
    <message>
        <source>operating days a week, at most 7 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>週の運転日数、7以下(%1)</translation>
    </message>
    <message>
        <source>WEEKS</source>
        <extracomment>WEEKS: the value&apos;s name in &quot;--weeks-per-year WEEKS&quot;</extracomment>
        <translation>週数</translation>
    </message>
    <message>
        <source>operating weeks a year, at most 53 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>年間運転週数、53以下(%1)</translation>
    </message>
    <message>
        <source>DOLLARS</source>
        <extracomment>DOLLARS: the value&apos;s name in &quot;--rate DOLLARS&quot;</extracomment>
        <translation>金額</translation>
    </message>
    <message>
        <source>energy price in $ per kWh (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>$/kWh単位の電気料金単価(%1)</translation>
    </message>
    <message>
        <source>form of the answer (text)</source>
        <extracomment>&quot;text&quot; is a keyword that stays English</extracomment>
        <translation>結果の形式(text)</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>FILE is the value&apos;s name of --output, translated the same in both places</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>write the answer to FILE, replaced whole, instead of standard output; a run that fails leaves FILE as it was</source>
        <translation>結果を標準出力ではなくファイルに書き込みます(内容は全体を置き換え)。実行に失敗した場合、ファイルは変更されません</translation>
    </message>
    <message>
        <source>FILE.pdf</source>
        <extracomment>the value&apos;s name in &quot;--report FILE.pdf&quot;; &quot;.pdf&quot; stays</extracomment>
        <translation>ファイル.pdf</translation>
    </message>
    <message>
        <source>write the one-page report that Print makes, as a PDF file</source>
        <translation>「印刷」で作成される1ページのレポートをPDFファイルとして書き出します</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>TEXT: the value&apos;s name in &quot;--title TEXT&quot;</extracomment>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>title of the report and of the CSV file</source>
        <translation>レポートとCSVファイルのタイトル</translation>
    </message>
    <message>
        <source>notes of the report and of the CSV file</source>
        <translation>レポートとCSVファイルの備考</translation>
    </message>
    <message>
        <source>FILE.csv|-</source>
        <extracomment>the value&apos;s name in &quot;--batch FILE.csv|-&quot;; &quot;.csv&quot; and &quot;|-&quot; stay</extracomment>
        <translation>ファイル.csv|-</translation>
    </message>
    <message>
        <source>estimate every motor of a CSV file, or of standard input (-)</source>
        <translation>CSVファイルまたは標準入力(-)のすべてのモーターについて推定します</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <extracomment>PERCENT: the value&apos;s name in &quot;--efficiency PERCENT&quot;</extracomment>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>efficiency of the motors whose row names none</source>
        <translation>効率を記載していない行のモーターの効率</translation>
    </message>
    <message>
        <source>write the good rows to --output although rows failed (the status is still 1); without it a failed run leaves that file as it was</source>
        <translation>失敗した行があっても正常な行を--outputに書き込みます(終了ステータスは1のまま)。指定しない場合、失敗した実行ではそのファイルは変更されません</translation>
    </message>
    <message>
        <source>Calculation (two solve the third; one alone is converted, or estimated):</source>
        <translation>計算(2つを指定すると残りの1つを計算。1つだけなら単位換算または推定):</translation>
    </message>
    <message>
        <source>Precision of the computed numbers:</source>
        <translation>計算結果の精度:</translation>
    </message>
    <message>
        <source>Estimate of the electrical input (any of these asks for it):</source>
        <translation>電気入力の推定(いずれかを指定すると推定します):</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>結果の書き出し:</translation>
    </message>
    <message>
        <source>A batch of motors, one a row:</source>
        <translation>モーターの一括処理(1行に1台):</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <extracomment>%1 an example of the option, as typed</extracomment>
        <translation>例: %1</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>Done</source>
        <extracomment>50 dialog units wide.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Freeware License</source>
        <translation>フリーウェア使用許諾契約</translation>
    </message>
    <message>
        <source>The English text of this agreement is the one that binds.</source>
        <extracomment>Shown above the licence agreement, which stays in English.</extracomment>
        <translation>この契約は英語の原文のみが法的拘束力を持ちます。</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <extracomment>%1 and %2 are the fewest and the most decimal places.</extracomment>
        <translation>%1～%2の整数を入力してください。</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <extracomment>The caption of the file dialog that saves the estimate.</extracomment>
        <translation>名前を付けて表を保存</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <extracomment>The file types of that dialog; keep each pattern in parentheses as it is.</extracomment>
        <translation>CSVファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Unable to save the table to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>表を「%1」に保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>Unable to launch PDF viewer.</source>
        <translation>PDFビューアーを起動できません。</translation>
    </message>
    <message>
        <source>Cannot launch browser and cannot continue! </source>
        <translation>ブラウザーを起動できないため、続行できません。 </translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>%1文字以内で入力してください。</translation>
    </message>
</context>
<context>
    <name>PrecisionDialog</name>
    <message>
        <source>Precision Options</source>
        <extracomment>94 dialog units wide.</extracomment>
        <translation>精度オプション</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>Scientific</source>
        <extracomment>44 dialog units wide.</extracomment>
        <translation>指数</translation>
    </message>
    <message>
        <source>Fixed</source>
        <extracomment>33 dialog units wide.</extracomment>
        <translation>固定</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>小数桁</translation>
    </message>
    <message>
        <source>Comma Seperators</source>
        <extracomment>79 dialog units wide.</extracomment>
        <translation>桁区切り</translation>
    </message>
    <message>
        <source>(1000&apos;s)</source>
        <extracomment>Second line of the check box above: separators between thousands. 35 dialog units wide.</extracomment>
        <translation>(3桁ごと)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Precision</source>
        <translation>精度の設定</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: %1 could not be loaded (%2).</source>
        <extracomment>%1 is the module&apos;s file, %2 the system&apos;s reason, such as &quot;the file is missing&quot;.</extracomment>
        <translation>印刷できません: %1 を読み込めませんでした (%2)。</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>AttachMemory error</source>
        <extracomment>A picture of the report could not be read from memory.</extracomment>
        <translation>AttachMemoryエラー</translation>
    </message>
    <message>
        <source>Read error</source>
        <extracomment>A picture of the report could not be read.</extracomment>
        <translation>読み込みエラー</translation>
    </message>
    <message>
        <source>write error</source>
        <extracomment>A picture of the report could not be written.</extracomment>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>Vorn Plus Printout</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue; the program&apos;s name stays.</extracomment>
        <translation>Vorn Plus印刷</translation>
    </message>
    <message>
        <source>Printer wouldn&apos;t initalize</source>
        <translation>プリンターを初期化できませんでした</translation>
    </message>
    <message>
        <source>Could not start page</source>
        <translation>ページを開始できませんでした</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date: </source>
        <extracomment>Before the date the report is printed; keep the space at the end.</extracomment>
        <translation>日付: </translation>
    </message>
    <message>
        <source>SPEED:</source>
        <extracomment>Heading of the report&apos;s speed column, in capitals.</extracomment>
        <translation>回転速度:</translation>
    </message>
    <message>
        <source>TORQUE:</source>
        <extracomment>Heading of the report&apos;s torque column, in capitals.</extracomment>
        <translation>トルク:</translation>
    </message>
    <message>
        <source>POWER:</source>
        <extracomment>Heading of the report&apos;s power column, in capitals.</extracomment>
        <translation>出力:</translation>
    </message>
    <message>
        <source>DC,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>直流、   %1 ボルト、   力率 %2</translation>
    </message>
    <message>
        <source>Single phase,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>単相、   %1 ボルト、   力率 %2</translation>
    </message>
    <message>
        <source>Three phase,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>三相、   %1 ボルト、   力率 %2</translation>
    </message>
    <message>
        <source>Efficiency(%)</source>
        <extracomment>Title of the estimate table&apos;s first column.</extracomment>
        <translation>効率(%)</translation>
    </message>
    <message>
        <source>Current(Amps)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>入力電流(A)</translation>
    </message>
    <message>
        <source>Input Power(Watts)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>入力電力(W)</translation>
    </message>
    <message>
        <source>Loss(Watts)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>損失(W)</translation>
    </message>
    <message>
        <source>Cost($/Yr)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>電気料金($/年)</translation>
    </message>
    <message>
        <source>Annual Operating Cost:</source>
        <translation>年間電気料金:</translation>
    </message>
    <message>
        <source>Estimation of Electrical Inputs and Losses:</source>
        <translation>電気入力と損失の推定:</translation>
    </message>
    <message>
        <source>Hr/Day: %1    Day/Wk: %2    Wk/Yr: %3</source>
        <extracomment>The schedule: %1 hours a day, %2 days a week, %3 weeks a year.</extracomment>
        <translation>時間/日: %1    日/週: %2    週/年: %3</translation>
    </message>
    <message>
        <source>Total Hr/Yr: %1     $/kWh: %2</source>
        <extracomment>%1 is the hours a year, %2 the price of a kWh in dollars.</extracomment>
        <translation>年間運転時間: %1     $/kWh: %2</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>The report&apos;s footer. %1 is the year, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2. 無断転載を禁じます。</translation>
    </message>
    <message>
        <source>%m/%d/%y</source>
        <extracomment>The report&apos;s date, in the form strftime reads: %d the day, %m the month, %y the year in two digits, %Y in four. Write the usual short date of your language in numbers, such as &quot;%d.%m.%y&quot; or &quot;%Y/%m/%d&quot;.</extracomment>
        <translation>%Y/%m/%d</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>cannot start the window program %1: %2</source>
        <extracomment>%1 the window program&apos;s name, %2 the system&apos;s words for the error</extracomment>
        <translation>ウィンドウプログラム%1を起動できません: %2</translation>
    </message>
    <message>
        <source>cannot find where vorn.com lies: %2</source>
        <extracomment>%2 the system&apos;s words for the error</extracomment>
        <translation>vorn.comの場所がわかりません: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>the window program that cannot be started: %1 its path, %2 the system&apos;s words for the error</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>found no display for the calculator window; &apos;vorn --help&apos; shows what works without one</source>
        <extracomment>Said on the terminal when the window is asked for and no display can be opened.</extracomment>
        <translation>計算機ウィンドウを表示するディスプレイが見つかりません。ディスプレイなしで使える機能は &apos;vorn --help&apos; で確認できます</translation>
    </message>
    <message>
        <source>Help opened nothing.</source>
        <extracomment>Said on the terminal by --find-manual when pressing Help opened no file and showed no message.</extracomment>
        <translation>ヘルプは何も開きませんでした。</translation>
    </message>
</context>
<context>
    <name>TitleNotesDialog</name>
    <message>
        <source>Title:</source>
        <extracomment>17 dialog units wide.</extracomment>
        <translation>題名:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <extracomment>22 dialog units wide.</extracomment>
        <translation>備考:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>45 dialog units wide.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>45 dialog units wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Title and Notes</source>
        <translation>タイトルと備考</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>revolutions per minute</source>
        <translation>毎分回転数</translation>
    </message>
    <message>
        <source>radians per second</source>
        <translation>ラジアン毎秒</translation>
    </message>
    <message>
        <source>ounce(force)-inch</source>
        <translation>重量オンスインチ</translation>
    </message>
    <message>
        <source>pound(force)-inch</source>
        <translation>重量ポンドインチ</translation>
    </message>
    <message>
        <source>pound(force)-foot</source>
        <translation>重量ポンドフィート</translation>
    </message>
    <message>
        <source>gram(force)-centimeter</source>
        <translation>重量グラムセンチメートル</translation>
    </message>
    <message>
        <source>kilogram(force)-centimeter</source>
        <translation>重量キログラムセンチメートル</translation>
    </message>
    <message>
        <source>dyne-centimeter</source>
        <translation>ダインセンチメートル</translation>
    </message>
    <message>
        <source>milli newton-meter</source>
        <translation>ミリニュートンメートル</translation>
    </message>
    <message>
        <source>newton-centimeter</source>
        <translation>ニュートンセンチメートル</translation>
    </message>
    <message>
        <source>newton-meter</source>
        <translation>ニュートンメートル</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>ワット</translation>
    </message>
    <message>
        <source>kilowatts</source>
        <translation>キロワット</translation>
    </message>
    <message>
        <source>horsepower(international)</source>
        <translation>英馬力</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>option %1 takes no value</source>
        <extracomment>%1 the option as typed, in quotes: &apos;vorn --use-settings=yes&apos;</extracomment>
        <translation>オプション%1は値を取りません</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <extracomment>%1 the option as typed, in quotes</extracomment>
        <translation>オプション%1には値が必要です</translation>
    </message>
    <message>
        <source>option %1 is given more than once</source>
        <extracomment>%1 the option, in quotes</extracomment>
        <translation>オプション%1が複数回指定されています</translation>
    </message>
    <message>
        <source>option %1 does not go with the calculator&apos;s options</source>
        <extracomment>%1 &apos;--find-manual&apos;; the calculator&apos;s options are --speed, --torque, ...</extracomment>
        <translation>オプション%1は計算用のオプションと一緒に指定できません</translation>
    </message>
    <message>
        <source>&apos;vorn --help&apos; lists the options</source>
        <extracomment>ends a line about a mistake on the command line; &apos;vorn --help&apos; stays</extracomment>
        <translation>オプションの一覧は&apos;vorn --help&apos;で表示できます</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>a mistake on the command line: %1 what is wrong, %2 where the options are listed</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 the option as typed, in quotes</extracomment>
        <translation>不明なオプション%1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 the argument as typed, in quotes</extracomment>
        <translation>予期しない引数%1</translation>
    </message>
    <message>
        <source>%1: %2 is not %3 or %4</source>
        <extracomment>%1 the option, %2 the value as typed in quotes, %3 and %4 keywords that stay English</extracomment>
        <translation>%1: %2は%3でも%4でもありません</translation>
    </message>
    <message>
        <source>%1: %2 is not %3, %4 or %5</source>
        <extracomment>%1 the option, %2 the value as typed in quotes, %3 to %5 keywords that stay English</extracomment>
        <translation>%1: %2は%3、%4、%5のいずれでもありません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 an option (--speed) or &quot;the settings&apos; value for --rate&quot;, %2 what is wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: must not be 0</source>
        <extracomment>%1 the option (--voltage) or &quot;the settings&apos; value for --voltage&quot;</extracomment>
        <translation>%1: 0にはできません</translation>
    </message>
    <message>
        <source>--efficiency: %1 is not a percentage above 0 and at most 100</source>
        <extracomment>%1 the value as typed, in quotes</extracomment>
        <translation>--efficiency: %1は0より大きく100以下のパーセント値ではありません</translation>
    </message>
    <message>
        <source>the settings&apos; value for %1</source>
        <extracomment>stands where an option&apos;s name would in a mistake: &quot;%1: must not be 0&quot;; %1 the option</extracomment>
        <translation>%1の設定値</translation>
    </message>
    <message>
        <source>--output: no file name</source>
        <translation>--output: ファイル名がありません</translation>
    </message>
    <message>
        <source>--report: %1 does not end in .pdf</source>
        <extracomment>%1 the file&apos;s name as typed, in quotes</extracomment>
        <translation>--report: %1の末尾が.pdfではありません</translation>
    </message>
    <message>
        <source>--places: %1 is not a whole number from 0 to 10</source>
        <extracomment>%1 the value as typed, in quotes</extracomment>
        <translation>--places: %1は0～10の整数ではありません</translation>
    </message>
    <message>
        <source>--report makes the report of one calculation, not of --batch</source>
        <translation>--reportは1回の計算のレポートを作成します。--batchには使えません</translation>
    </message>
    <message>
        <source>--title and --notes belong to one calculation, not to --batch</source>
        <translation>--titleと--notesは1回の計算用です。--batchには使えません</translation>
    </message>
    <message>
        <source>--batch: no file name</source>
        <translation>--batch: ファイル名がありません</translation>
    </message>
    <message>
        <source>%1 belongs to one calculation; a batch takes the speed, torque and power from its columns</source>
        <extracomment>%1 the option: --speed, --torque or --power</extracomment>
        <translation>%1は1回の計算用です。バッチでは回転速度、トルク、出力を各列から読み取ります</translation>
    </message>
    <message>
        <source>nothing to calculate: give --speed, --torque or --power, or --batch</source>
        <translation>計算するものがありません: --speed、--torque、--powerのいずれか、または--batchを指定してください</translation>
    </message>
    <message>
        <source>give two of --speed, --torque and --power, not three</source>
        <translation>--speed、--torque、--powerは3つではなく2つを指定してください</translation>
    </message>
    <message>
        <source>the estimate needs --power, or two of --speed, --torque and --power</source>
        <translation>推定には--power、または--speed、--torque、--powerのうち2つが必要です</translation>
    </message>
    <message>
        <source>--efficiency belongs to --batch; one calculation shows all 19 efficiencies</source>
        <translation>--efficiencyは--batch用です。1回の計算では19通りの効率をすべて表示します</translation>
    </message>
    <message>
        <source>--skip-bad-rows belongs to --batch</source>
        <translation>--skip-bad-rowsは--batch用です</translation>
    </message>
    <message>
        <source>the estimate needs --voltage</source>
        <translation>推定には--voltageが必要です</translation>
    </message>
    <message>
        <source>--power-factor: a DC supply has the power factor 1.0; give --supply 1ph or 3ph</source>
        <translation>--power-factor: 直流電源の力率は1.0です。--supply 1phまたは3phを指定してください</translation>
    </message>
    <message>
        <source>the estimate on a %1 supply needs --power-factor</source>
        <extracomment>%1 the supply&apos;s name: 1 Ph AC, 3 Ph AC</extracomment>
        <translation>%1電源での推定には--power-factorが必要です</translation>
    </message>
    <message>
        <source>the answer is beyond the range of numbers; give smaller values</source>
        <translation>結果が数値の範囲を超えています。より小さい値を指定してください</translation>
    </message>
    <message>
        <source>--output: %1 is the batch&apos;s standard input; write the answer to another file</source>
        <extracomment>%1 the file&apos;s name in quotes</extracomment>
        <translation>--output: %1はバッチの標準入力です。結果は別のファイルに書き込んでください</translation>
    </message>
    <message>
        <source>--output: %1 is the file of --batch; write the answer to another file</source>
        <extracomment>%1 the file&apos;s name in quotes</extracomment>
        <translation>--output: %1は--batchのファイルです。結果は別のファイルに書き込んでください</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>%1 is not a number: the decimal point is &quot;.&quot;, and thousands separators are not read</source>
        <extracomment>%1 the text as typed, in quotes; the &quot;.&quot; stays</extracomment>
        <translation>%1は数値ではありません: 小数点は&quot;.&quot;で、桁区切りは読み取りません</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 the text as typed, in quotes</extracomment>
        <translation>%1は数値ではありません</translation>
    </message>
    <message>
        <source>%1 is beyond the range of numbers</source>
        <extracomment>%1 a number as typed, in quotes, too large for the program</extracomment>
        <translation>%1は数値の範囲を超えています</translation>
    </message>
    <message>
        <source>%1 is not a speed unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the speed&apos;s unit symbols</extracomment>
        <translation>%1は回転速度の単位ではありません(%2)</translation>
    </message>
    <message>
        <source>%1 is not a torque unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the torque&apos;s unit symbols</extracomment>
        <translation>%1はトルクの単位ではありません(%2)</translation>
    </message>
    <message>
        <source>%1 is not a power unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the power&apos;s unit symbols</extracomment>
        <translation>%1は出力の単位ではありません(%2)</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>値がありません</translation>
    </message>
    <message>
        <source>%1 does not start with a number</source>
        <extracomment>%1 the text as typed, in quotes</extracomment>
        <translation>%1が数値で始まっていません</translation>
    </message>
</context>
<context>
    <name>VornDialog</name>
    <message>
        <source>&amp;Speed and Torque</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>回転数とトルク(&amp;S)</translation>
    </message>
    <message>
        <source>Sp&amp;eed and Power</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>回転数と出力(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Torque and Power</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>トルクと出力(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Unit Conversion Only</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>単位換算のみ(&amp;U)</translation>
    </message>
    <message>
        <source>Estimation Only</source>
        <extracomment>105 dialog units wide.</extracomment>
        <translation>推定のみ</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>クリア(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>終了(&amp;D)</translation>
    </message>
    <message>
        <source>DC</source>
        <extracomment>The supply: direct current. 25 dialog units wide.</extracomment>
        <translation>DC</translation>
    </message>
    <message>
        <source>1 Ph AC</source>
        <extracomment>The supply: single-phase alternating current. 41 dialog units wide.</extracomment>
        <translation>単相</translation>
    </message>
    <message>
        <source>3 Ph AC</source>
        <extracomment>The supply: three-phase alternating current. 41 dialog units wide.</extracomment>
        <translation>三相</translation>
    </message>
    <message>
        <source>Torque Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>トルクの単位</translation>
    </message>
    <message>
        <source>Known Values</source>
        <extracomment>146 dialog units wide.</extracomment>
        <translation>既知の値</translation>
    </message>
    <message>
        <source>Vorn Calculation</source>
        <extracomment>145 dialog units wide.</extracomment>
        <translation>Vorn計算</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>出力</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>26 dialog units wide.</extracomment>
        <translation>回転数</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>27 dialog units wide.</extracomment>
        <translation>トルク</translation>
    </message>
    <message>
        <source>Power Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>出力の単位</translation>
    </message>
    <message>
        <source>Prec&amp;ision</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>精度(&amp;I)</translation>
    </message>
    <message>
        <source>Speed Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>回転速度の単位</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Voltage</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>電圧</translation>
    </message>
    <message>
        <source>Note: Current is per phase, input power and loss are totals. </source>
        <extracomment>208 dialog units wide.</extracomment>
        <translation>注: 電流は1相あたり、入力電力と損失は合計です。 </translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>備考</translation>
    </message>
    <message>
        <source>Hr/Day</source>
        <extracomment>Short for hours per day. 24 dialog units wide.</extracomment>
        <translation>h/日</translation>
    </message>
    <message>
        <source>Day/Wk</source>
        <extracomment>Short for days per week. 26 dialog units wide.</extracomment>
        <translation>日/週</translation>
    </message>
    <message>
        <source>Wk/Yr</source>
        <extracomment>Short for weeks per year. 20 dialog units wide.</extracomment>
        <translation>週/年</translation>
    </message>
    <message>
        <source>Hr/Yr</source>
        <extracomment>Short for hours per year. 18 dialog units wide.</extracomment>
        <translation>h/年</translation>
    </message>
    <message>
        <source>Electric Rate Info</source>
        <extracomment>Button that opens a web page with the local price of electricity. 61 dialog units wide.</extracomment>
        <translation>電気料金単価</translation>
    </message>
    <message>
        <source>&amp;About Vorne...</source>
        <extracomment>The window&apos;s context menu.</extracomment>
        <translation>Vorneについて(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;License...</source>
        <extracomment>The window&apos;s context menu.</extracomment>
        <translation>使用許諾契約(&amp;L)...</translation>
    </message>
    <message>
        <source>Open Estimator&gt;&gt;&gt;
&lt;&lt;&lt; Close Estimator</source>
        <extracomment>The two faces of one button 91 dialog units wide, split at the line feed: it opens the estimator, then closes it. Keep the line feed.</extracomment>
        <translation>推定を開く&gt;&gt;&gt;
&lt;&lt;&lt; 推定を閉じる</translation>
    </message>
    <message>
        <source>PF</source>
        <extracomment>Short for power factor, beside its field: 11 dialog units wide.</extracomment>
        <translation>PF</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>力率</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>力率</translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation>1日の運転時間</translation>
    </message>
    <message>
        <source>Days per week</source>
        <translation>週の運転日数</translation>
    </message>
    <message>
        <source>Weeks per year</source>
        <translation>年間運転週数</translation>
    </message>
    <message>
        <source>Price per kWh ($)</source>
        <translation>電気料金単価 ($/kWh)</translation>
    </message>
    <message>
        <source>Hours per year</source>
        <translation>年間運転時間</translation>
    </message>
    <message>
        <source>Speed unit</source>
        <translation>回転速度の単位</translation>
    </message>
    <message>
        <source>Torque unit</source>
        <translation>トルクの単位</translation>
    </message>
    <message>
        <source>Power unit</source>
        <translation>出力の単位</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>推定</translation>
    </message>
    <message>
        <source>Annual Operating Cost</source>
        <translation>年間電気料金</translation>
    </message>
    <message>
        <source>Electrical Input</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Current is per phase, input power and loss are totals.</source>
        <extracomment>What a screen reader says of the estimate list.</extracomment>
        <translation>電流は1相あたり、入力電力と損失は合計です。</translation>
    </message>
    <message>
        <source>Speed in %1</source>
        <extracomment>What a screen reader says of a speed pane; %1 is the unit&apos;s symbol, as &quot;rpm&quot;.</extracomment>
        <translation>回転速度(単位: %1)</translation>
    </message>
    <message>
        <source>Torque in %1</source>
        <extracomment>What a screen reader says of a torque pane; %1 is the unit&apos;s symbol, as &quot;oz-in&quot;.</extracomment>
        <translation>トルク(単位: %1)</translation>
    </message>
    <message>
        <source>Power in %1</source>
        <extracomment>What a screen reader says of a power pane; %1 is the unit&apos;s symbol, as &quot;kW&quot;.</extracomment>
        <translation>出力(単位: %1)</translation>
    </message>
    <message>
        <source>%1 web site</source>
        <extracomment>What a screen reader says of the logo, a link; %1 is the maker&apos;s name.</extracomment>
        <translation>%1のWebサイト</translation>
    </message>
    <message>
        <source>User Manual, PDF Format</source>
        <translation>ユーザーマニュアル(PDF形式)</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>The Notes button&apos;s tooltip, first line; %1 is the report&apos;s title.</extracomment>
        <translation>タイトル: %1</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <extracomment>The Notes button&apos;s tooltip, second line; %1 is the report&apos;s notes.</extracomment>
        <translation>備考: %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The Notes button&apos;s tooltip, in place of an empty title or notes.</extracomment>
        <translation>なし</translation>
    </message>
</context>
</TS>
