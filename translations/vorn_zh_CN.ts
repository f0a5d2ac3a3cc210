<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Vorne Version 1.61</source>
        <extracomment>The program&apos;s name and version number stay as they are. 86 dialog units wide.</extracomment>
        <translation>Vorne 版本 1.61</translation>
    </message>
    <message>
        <source>Submit your questions or comments to:</source>
        <extracomment>128 dialog units wide.</extracomment>
        <translation>如有问题或意见，请联系：</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>50 dialog units wide.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>About Vorn</source>
        <translation>关于 Vorn</translation>
    </message>
    <message>
        <source>Copyright © 1998-2011 Halvern. All rights reserved.</source>
        <extracomment>The maker&apos;s name stays as it is. 212 dialog units wide.</extracomment>
        <translation>版权所有 © 1998-2011 Halvern。保留所有权利。</translation>
    </message>
    <message>
        <source>By the Halvern team</source>
        <extracomment>The maker&apos;s name stays as it is. 85 dialog units wide.</extracomment>
        <translation>由 Halvern 团队开发</translation>
    </message>
</context>
<context>
    <name>Answer</name>
    <message>
        <source>Current is per phase, input power and loss are totals.</source>
        <translation>电流为每相值，输入功率和损耗为总值。</translation>
    </message>
    <message>
        <source>not solved: the torque is 0</source>
        <extracomment>in the Note column beside the quantity that the answer could not solve</extracomment>
        <translation>未求解：转矩为 0</translation>
    </message>
    <message>
        <source>not solved: the speed is 0</source>
        <extracomment>in the Note column beside the quantity that the answer could not solve</extracomment>
        <translation>未求解：转速为 0</translation>
    </message>
    <message>
        <source>given</source>
        <extracomment>in the Note column: the value was typed in</extracomment>
        <translation>已知</translation>
    </message>
    <message>
        <source>solved</source>
        <extracomment>in the Note column: the value was computed from the other two</extracomment>
        <translation>求得</translation>
    </message>
    <message>
        <source>%1 Hr/Day, %2 Day/Wk, %3 Wk/Yr: %4 Hr/Yr</source>
        <extracomment>%1 hours a day, %2 days a week, %3 weeks a year, %4 hours a year</extracomment>
        <translation>%1 小时/天，%2 天/周，%3 周/年：%4 小时/年</translation>
    </message>
    <message>
        <source>%1 Hr/Day, %2 Day/Wk, %3 Wk/Yr</source>
        <extracomment>%1 hours a day, %2 days a week, %3 weeks a year</extracomment>
        <translation>%1 小时/天，%2 天/周，%3 周/年</translation>
    </message>
    <message>
        <source>Supply</source>
        <extracomment>a label before the supply&apos;s name, voltage and power factor</extracomment>
        <translation>电源</translation>
    </message>
    <message>
        <source>%1, %2 V, power factor %3</source>
        <extracomment>%1 the supply (DC, 1 Ph AC, 3 Ph AC), %2 the voltage, %3 the power factor</extracomment>
        <translation>%1，%2 V，功率因数 %3</translation>
    </message>
    <message>
        <source>Schedule</source>
        <extracomment>a label before the operating hours, days and weeks</extracomment>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>a label before the energy price</extracomment>
        <translation>电价</translation>
    </message>
    <message>
        <source>%1 $/kWh</source>
        <extracomment>%1 the energy price in $ per kWh</extracomment>
        <translation>%1 $/kWh</translation>
    </message>
    <message>
        <source>No figures: %1</source>
        <extracomment>%1 why the estimate has no figures</extracomment>
        <translation>无估算结果：%1</translation>
    </message>
    <message>
        <source>No costs: %1</source>
        <extracomment>%1 why the estimate has no costs</extracomment>
        <translation>无电费：%1</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>a label before the report&apos;s title as given</extracomment>
        <translation>标题</translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>a label before the report&apos;s notes as given</extracomment>
        <translation>备注</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>the shaft speed, as a title in the answer and its tables</extracomment>
        <translation>转速</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>the torque, as a title in the answer and its tables</extracomment>
        <translation>转矩</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>the mechanical power, as a title in the answer and its tables</extracomment>
        <translation>功率</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>HALVERN MOTOR TOOLS • ENGINEERING SERIES • </source>
        <extracomment>Round the report&apos;s seal, in capitals; the maker&apos;s name stays.</extracomment>
        <translation>HALVERN 电机工具 • 工程系列 • </translation>
    </message>
    <message>
        <source>Speed, torque and power of electric motors — and the electrical input behind them</source>
        <extracomment>The report&apos;s banner, under the program&apos;s name.</extracomment>
        <translation>电机的转速、转矩和功率——以及其背后的电气输入</translation>
    </message>
    <message>
        <source>Version 1.61 · Motor sizing software</source>
        <extracomment>The report&apos;s badge; the version number stays.</extracomment>
        <translation>版本 1.61 · 电机选型软件</translation>
    </message>
    <message>
        <source>ENGINEERING SOFTWARE</source>
        <extracomment>Under the maker&apos;s name in the report&apos;s footer, in capitals.</extracomment>
        <translation>工程软件</translation>
    </message>
    <message>
        <source>Known Values</source>
        <extracomment>A heading of the window, drawn as a picture 116 dialog units wide.</extracomment>
        <translation>已知值</translation>
    </message>
    <message>
        <source>Vorn Calculation</source>
        <extracomment>A heading of the window, drawn as a picture 101 dialog units wide.</extracomment>
        <translation>Vorn 计算</translation>
    </message>
    <message>
        <source>Speed Units</source>
        <extracomment>A heading of the window, drawn as a picture 103 dialog units wide.</extracomment>
        <translation>转速单位</translation>
    </message>
    <message>
        <source>Torque Units</source>
        <extracomment>A heading of the window, drawn as a picture 99 dialog units wide.</extracomment>
        <translation>转矩单位</translation>
    </message>
    <message>
        <source>Power Units</source>
        <extracomment>A heading of the window, drawn as a picture 103 dialog units wide.</extracomment>
        <translation>功率单位</translation>
    </message>
    <message>
        <source>Annual Operating Cost</source>
        <extracomment>A heading of the window, drawn as a picture 127 dialog units wide.</extracomment>
        <translation>年电费</translation>
    </message>
    <message>
        <source>Electrical Input</source>
        <extracomment>A heading of the window, drawn as a picture 84 dialog units wide.</extracomment>
        <translation>电源</translation>
    </message>
    <message>
        <source>Click here to visit our web site »</source>
        <extracomment>Under the logo, drawn as a picture 132 dialog units wide; the logo is a link.</extracomment>
        <translation>单击此处访问我们的网站 »</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 the line&apos;s number in the file, %2 what is wrong on it</extracomment>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>not a CSV text file: it holds NUL bytes; save it as &quot;CSV UTF-8&quot; and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; is the name of the spreadsheet&apos;s file type and stays</extracomment>
        <translation>不是 CSV 文本文件：文件中含有 NUL 字节；请另存为“CSV UTF-8”后重试</translation>
    </message>
    <message>
        <source>not a CSV text file: it holds bytes that are not UTF-8; save it as &quot;CSV UTF-8&quot; and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; is the name of the spreadsheet&apos;s file type and stays</extracomment>
        <translation>不是 CSV 文本文件：文件中含有非 UTF-8 字节；请另存为“CSV UTF-8”后重试</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; save it as &quot;CSV UTF-8&quot; (or &quot;CSV&quot;) and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;CSV&quot; are the names of the spreadsheet&apos;s file types and stay</extracomment>
        <translation>该文件为 UTF-16 文本；请另存为“CSV UTF-8”（或“CSV”）后重试</translation>
    </message>
    <message>
        <source>no heading: the first line names the columns (%1)</source>
        <extracomment>%1 the names of the columns, which stay English: name, speed, torque, ...</extracomment>
        <translation>缺少标题行：第一行应为各列的名称（%1）</translation>
    </message>
    <message>
        <source>the totals with this motor are beyond the range of numbers</source>
        <translation>计入此电机后，合计值超出数值范围</translation>
    </message>
    <message>
        <source>the heading %1 names no speed unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the speed&apos;s unit symbols</extracomment>
        <translation>列标题 %1 未指明转速单位（%2）</translation>
    </message>
    <message>
        <source>the heading %1 names no torque unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the torque&apos;s unit symbols</extracomment>
        <translation>列标题 %1 未指明转矩单位（%2）</translation>
    </message>
    <message>
        <source>the heading %1 names no power unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the power&apos;s unit symbols</extracomment>
        <translation>列标题 %1 未指明功率单位（%2）</translation>
    </message>
    <message>
        <source>unknown column %1; the columns are %2</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the names of the columns, which stay English</extracomment>
        <translation>未知列 %1；可用的列为 %2</translation>
    </message>
    <message>
        <source>the column %1 is there twice</source>
        <extracomment>%1 a column&apos;s name in quotes</extracomment>
        <translation>列 %1 出现了两次</translation>
    </message>
    <message>
        <source>the heading %1 names a unit where none belongs</source>
        <extracomment>%1 the heading&apos;s cell in quotes</extracomment>
        <translation>列标题 %1 指明了单位，但该列不带单位</translation>
    </message>
    <message>
        <source>the heading %1 names a unit other than %2</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the column&apos;s unit symbol in quotes</extracomment>
        <translation>列标题 %1 指明的单位不是 %2</translation>
    </message>
    <message>
        <source>%1 has both &apos;.&apos; and &apos;,&apos;; write the number without a thousands separator</source>
        <extracomment>%1 the cell in quotes; &apos;.&apos; and &apos;,&apos; stay</extracomment>
        <translation>%1 同时含有 &apos;.&apos; 和 &apos;,&apos;；请写成不带千位分隔符的数字</translation>
    </message>
    <message>
        <source>%1 has thousands separators; write the number without them</source>
        <extracomment>%1 the cell in quotes</extracomment>
        <translation>%1 含有千位分隔符；请写成不带千位分隔符的数字</translation>
    </message>
    <message>
        <source>%1 could be %2 or %3; write the number without a thousands separator</source>
        <extracomment>%1 the cell in quotes (&quot;1,500&quot;), %2 and %3 the two numbers it could be (1500, 1.500)</extracomment>
        <translation>%1 可能是 %2，也可能是 %3；请写成不带千位分隔符的数字</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a column&apos;s name as the file&apos;s heading has it (voltage, power_factor), %2 what is wrong</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 (the settings&apos; value for %2): %3</source>
        <extracomment>%1 a column&apos;s name (voltage, power_factor), %2 a supply (1 Ph AC), %3 what is wrong</extracomment>
        <translation>%1（%2的设置值）：%3</translation>
    </message>
    <message>
        <source>more cells than the heading has columns</source>
        <translation>单元格数多于标题行的列数</translation>
    </message>
    <message>
        <source>its figures are beyond the range of numbers</source>
        <extracomment>a row&apos;s motor gives figures too large for the program</extracomment>
        <translation>该电机的结果超出数值范围</translation>
    </message>
    <message>
        <source>give two of speed, torque and power, not three</source>
        <translation>请在转速、转矩和功率中给出两项，而不是三项</translation>
    </message>
    <message>
        <source>no speed, torque or power</source>
        <translation>没有转速、转矩或功率</translation>
    </message>
    <message>
        <source>the estimate needs the power, or two of speed, torque and power</source>
        <translation>估算需要功率，或转速、转矩和功率中的两项</translation>
    </message>
    <message>
        <source>the speed is 0</source>
        <translation>转速为 0</translation>
    </message>
    <message>
        <source>the torque is 0</source>
        <translation>转矩为 0</translation>
    </message>
    <message>
        <source>the power is 0</source>
        <translation>功率为 0</translation>
    </message>
    <message>
        <source>supply: %1 is not a supply (dc, 1ph, 3ph)</source>
        <extracomment>%1 the cell as written, in quotes; &quot;supply&quot; is the column&apos;s name, dc, 1ph, 3ph are words a file holds</extracomment>
        <translation>supply：%1 不是有效的电源（dc、1ph、3ph）</translation>
    </message>
    <message>
        <source>no voltage: give a voltage column or --voltage</source>
        <extracomment>&quot;voltage&quot; in &quot;a voltage column&quot; is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>没有电压：请提供 voltage 列或 --voltage</translation>
    </message>
    <message>
        <source>must not be 0</source>
        <translation>不能为 0</translation>
    </message>
    <message>
        <source>power_factor: a DC supply has the power factor 1.0</source>
        <extracomment>power_factor is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>power_factor：直流电源的功率因数为 1.0</translation>
    </message>
    <message>
        <source>no power factor: give a power_factor column or --power-factor</source>
        <extracomment>power_factor is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>没有功率因数：请提供 power_factor 列或 --power-factor</translation>
    </message>
    <message>
        <source>no efficiency: give an efficiency column or --efficiency</source>
        <extracomment>&quot;efficiency&quot; in &quot;an efficiency column&quot; is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>没有效率：请提供 efficiency 列或 --efficiency</translation>
    </message>
    <message>
        <source>efficiency: %1 is not a percentage above 0 and at most 100</source>
        <extracomment>%1 the cell as written, in quotes; &quot;efficiency&quot; is the column&apos;s name</extracomment>
        <translation>efficiency：%1 不是大于 0 且不超过 100 的百分数</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column title of the batch answer, above the motors&apos; names</extracomment>
        <translation>名称</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>in the batch answer&apos;s Name column, on the line of the totals</extracomment>
        <translation>合计</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>a column title of the batch answer, above the quantity that each row solved</extracomment>
        <translation>求解项</translation>
    </message>
    <message>
        <source>Energy (kWh/yr)</source>
        <extracomment>a column title of the batch answer: the yearly energy in kWh; &quot;kWh&quot; stays</extracomment>
        <translation>电能 (kWh/年)</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a column title of the batch answer, above why a motor has no cost</extracomment>
        <translation>说明</translation>
    </message>
    <message>
        <source>speed</source>
        <extracomment>in the batch answer&apos;s Solved column: the speed was solved</extracomment>
        <translation>转速</translation>
    </message>
    <message>
        <source>torque</source>
        <extracomment>in the batch answer&apos;s Solved column: the torque was solved</extracomment>
        <translation>转矩</translation>
    </message>
    <message>
        <source>power</source>
        <extracomment>in the batch answer&apos;s Solved column: the power was solved</extracomment>
        <translation>功率</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a column title of the batch answer: %1 Speed, Torque or Power, %2 a unit symbol</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>costs of %1 of %2 motors</source>
        <extracomment>the batch answer&apos;s totals line: the cost is the sum of %1 motors&apos; costs of %2 motors</extracomment>
        <translation>%2 台电机中 %1 台的电费</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>带引号的字段缺少结束引号</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>字段的结束引号后还有文本</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&amp;Speed and Torque</source>
        <extracomment>a mode: two of speed, torque and power known, the third solved</extracomment>
        <translation>转速和转矩(&amp;S)</translation>
    </message>
    <message>
        <source>Speed and Torque</source>
        <translation>转速和转矩</translation>
    </message>
    <message>
        <source>Sp&amp;eed and Power</source>
        <translation>转速和功率(&amp;E)</translation>
    </message>
    <message>
        <source>Speed and Power</source>
        <translation>转速和功率</translation>
    </message>
    <message>
        <source>&amp;Torque and Power</source>
        <translation>转矩和功率(&amp;T)</translation>
    </message>
    <message>
        <source>Torque and Power</source>
        <translation>转矩和功率</translation>
    </message>
    <message>
        <source>&amp;Unit Conversion Only</source>
        <extracomment>a mode: one quantity converted into every unit, no estimate</extracomment>
        <translation>仅单位换算(&amp;U)</translation>
    </message>
    <message>
        <source>Unit Conversion Only</source>
        <translation>仅单位换算</translation>
    </message>
    <message>
        <source>Estimation Only</source>
        <extracomment>a mode: the electrical input estimated from the power alone</extracomment>
        <translation>仅估算</translation>
    </message>
    <message>
        <source>DC</source>
        <extracomment>a supply: direct current</extracomment>
        <translation>直流</translation>
    </message>
    <message>
        <source>1 Ph AC</source>
        <extracomment>a supply: single-phase alternating current</extracomment>
        <translation>单相交流</translation>
    </message>
    <message>
        <source>3 Ph AC</source>
        <extracomment>a supply: three-phase alternating current</extracomment>
        <translation>三相交流</translation>
    </message>
    <message>
        <source>Hr/Day</source>
        <extracomment>hours a day, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>时/天</translation>
    </message>
    <message>
        <source>Day/Wk</source>
        <extracomment>days a week, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>天/周</translation>
    </message>
    <message>
        <source>Wk/Yr</source>
        <extracomment>weeks a year, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>周/年</translation>
    </message>
    <message>
        <source>**ERROR**</source>
        <extracomment>in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>**错误**</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <extracomment>in a row of the estimate list&apos;s cost column, between &quot;Hr/Day&quot; and &quot;24&quot; (about 12 characters)</extracomment>
        <translation>大于</translation>
    </message>
    <message>
        <source>Power Factor can not be larger than 1.0</source>
        <extracomment>a message box when a power factor above 1 is typed</extracomment>
        <translation>功率因数不能大于 1.0</translation>
    </message>
    <message>
        <source>Infinity</source>
        <extracomment>a value beyond the largest number, shown in a field</extracomment>
        <translation>无穷大</translation>
    </message>
    <message>
        <source>-Infinity</source>
        <extracomment>a value below the smallest number, shown in a field</extracomment>
        <translation>负无穷大</translation>
    </message>
    <message>
        <source>Undefined</source>
        <extracomment>a value that is no number (zero divided by zero), shown in a field</extracomment>
        <translation>未定义</translation>
    </message>
</context>
<context>
    <name>Estimate</name>
    <message>
        <source>Unit Conversion Only makes no estimate</source>
        <extracomment>why the estimate has no figures; Unit Conversion Only is the mode&apos;s name</extracomment>
        <translation>“仅单位换算”模式不进行估算</translation>
    </message>
    <message>
        <source>the voltage is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>电压为 0</translation>
    </message>
    <message>
        <source>the power factor is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>功率因数为 0</translation>
    </message>
    <message>
        <source>the speed is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>转速为 0</translation>
    </message>
    <message>
        <source>the torque is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>转矩为 0</translation>
    </message>
    <message>
        <source>the power is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>功率为 0</translation>
    </message>
    <message>
        <source>Hr/Day Greater Than 24</source>
        <extracomment>why there is no cost: the hours a day are more than 24; Hr/Day as on the window</extracomment>
        <translation>时/天大于 24</translation>
    </message>
    <message>
        <source>Day/Wk Greater Than 7</source>
        <extracomment>why there is no cost: the days a week are more than 7; Day/Wk as on the window</extracomment>
        <translation>天/周大于 7</translation>
    </message>
    <message>
        <source>Wk/Yr Greater Than 53</source>
        <extracomment>why there is no cost: the weeks a year are more than 53; Wk/Yr as on the window</extracomment>
        <translation>周/年大于 53</translation>
    </message>
    <message>
        <source>Hr/Day, Day/Wk and Wk/Yr must be above 0</source>
        <extracomment>why there is no cost; Hr/Day, Day/Wk and Wk/Yr as on the window</extracomment>
        <translation>时/天、天/周和周/年必须大于 0</translation>
    </message>
    <message>
        <source>$/kWh must be above 0</source>
        <extracomment>why there is no cost: the energy price is not above 0</extracomment>
        <translation>$/kWh 必须大于 0</translation>
    </message>
    <message>
        <source>Eff (%)</source>
        <extracomment>a column title of the estimate list, about 9 characters wide: the efficiency in percent</extracomment>
        <translation>效率 (%)</translation>
    </message>
    <message>
        <source>Current (Amps)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the supply current in amperes</extracomment>
        <translation>输入电流 (A)</translation>
    </message>
    <message>
        <source>Power In (Watts)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the input power in watts</extracomment>
        <translation>输入功率 (W)</translation>
    </message>
    <message>
        <source>Loss (Watts)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the loss in watts</extracomment>
        <translation>损耗 (W)</translation>
    </message>
    <message>
        <source>Cost ($/yr)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the yearly energy cost</extracomment>
        <translation>电费 ($/年)</translation>
    </message>
</context>
<context>
    <name>EstimateList</name>
    <message>
        <source>Copy Table</source>
        <extracomment>The estimate list&apos;s context menu: copies the whole table.</extracomment>
        <translation>复制表格</translation>
    </message>
    <message>
        <source>Save Table As…</source>
        <extracomment>The estimate list&apos;s context menu: writes the table to a CSV file.</extracomment>
        <translation>表格另存为…</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Copy</source>
        <extracomment>The context menu of a computed value: copies the value as shown.</extracomment>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s name in quotes, %2 the system&apos;s words for the error</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 the file&apos;s name in quotes, %2 the system&apos;s words for the error</extracomment>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>cannot make the report %1 without graphics</source>
        <extracomment>%1 the PDF file&apos;s name in quotes</extracomment>
        <translation>没有图形支持，无法生成报告 %1</translation>
    </message>
    <message>
        <source>cannot make the report %1: %2</source>
        <extracomment>%1 the PDF file&apos;s name in quotes, %2 what went wrong</extracomment>
        <translation>无法生成报告 %1：%2</translation>
    </message>
    <message>
        <source>no PDF</source>
        <translation>未生成 PDF</translation>
    </message>
    <message>
        <source>%1 is left as it was</source>
        <extracomment>%1 the --output file&apos;s name in quotes</extracomment>
        <translation>%1 保持不变</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>names the batch&apos;s input in its errors: &quot;standard input: line 3: ...&quot;</extracomment>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>无法读取标准输入</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the batch file&apos;s name (or &quot;standard input&quot;), %2 what is wrong with it</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 is left as it was; --skip-bad-rows writes the good rows to it</source>
        <extracomment>%1 the --output file&apos;s name in quotes</extracomment>
        <translation>%1 保持不变；使用 --skip-bad-rows 可将正确的行写入该文件</translation>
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
        <translation>用法：vorn [选项]...</translation>
    </message>
    <message>
        <source>Solves the shaft speed, torque or power of an electric motor and estimates
its electrical input. Without an option, it opens the calculator window;
the options answer on the terminal and open no window.</source>
        <extracomment>lines of at most 79 characters (columns of a terminal)</extracomment>
        <translation>求解电机的转速、转矩或功率，并估算其电气输入。
不带选项时打开计算器窗口；带选项时在终端上给出结果，不打开窗口。</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>show the name and version and exit</source>
        <translation>显示名称和版本并退出</translation>
    </message>
    <message>
        <source>show where Help finds the user manual and exit</source>
        <translation>显示帮助功能查找用户手册的位置并退出</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>示例：</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file or a row of a batch failed, 2 bad usage.</source>
        <extracomment>the program&apos;s exit statuses, 0, 1 and 2, and what each means</extracomment>
        <translation>退出状态：0 成功；1 某个文件或批处理中的某一行失败；2 用法错误。</translation>
    </message>
    <message>
        <source>VALUE[UNIT]</source>
        <extracomment>the value&apos;s name in &quot;--speed VALUE[UNIT]&quot;: a number, a unit symbol after it or not</extracomment>
        <translation>值[单位]</translation>
    </message>
    <message>
        <source>shaft speed in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>转速，单位为 %1；不带单位时为 %2</translation>
    </message>
    <message>
        <source>torque in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>转矩，单位为 %1；不带单位时为 %2</translation>
    </message>
    <message>
        <source>mechanical power in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>机械功率，单位为 %1；不带单位时为 %2</translation>
    </message>
    <message>
        <source>notation of the computed numbers (%1)</source>
        <extracomment>%1 the default notation, a keyword that stays English</extracomment>
        <translation>计算结果的记数法（默认 %1）</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>N: the value&apos;s name in &quot;--places N&quot;, a whole number</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>decimal places of scientific and fixed, 0 to 10 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>科学记数法和固定小数位的小数位数，0 到 10（默认 %1）</translation>
    </message>
    <message>
        <source>thousands separators in fixed notation (%1)</source>
        <extracomment>%1 the default, &quot;on&quot; or &quot;off&quot;, keywords that stay English</extracomment>
        <translation>固定小数位时使用千位分隔符（默认 %1）</translation>
    </message>
    <message>
        <source>precision, supply and schedule as the window keeps them, instead of its first start; the settings file is only read</source>
        <translation>使用窗口保存的精度、电源和运行时间，而不是首次启动时的值；只读取设置文件，不写入</translation>
    </message>
    <message>
        <source>DC, single-phase or three-phase supply (%1)</source>
        <extracomment>%1 the default supply, a keyword that stays English</extracomment>
        <translation>直流、单相或三相电源（默认 %1）</translation>
    </message>
    <message>
        <source>VOLTS</source>
        <extracomment>the value&apos;s name in &quot;--voltage VOLTS&quot;</extracomment>
        <translation>电压</translation>
    </message>
    <message>
        <source>supply voltage; needed by the estimate</source>
        <translation>电源电压；估算时必需</translation>
    </message>
    <message>
        <source>PF</source>
        <extracomment>the value&apos;s name in &quot;--power-factor PF&quot;: the power factor</extracomment>
        <translation>功率因数</translation>
    </message>
    <message>
        <source>power factor of an AC supply, -1 to 1, not 0</source>
        <translation>交流电源的功率因数，-1 到 1，不能为 0</translation>
    </message>
    <message>
        <source>HOURS</source>
        <extracomment>HOURS: the value&apos;s name in &quot;--hours-per-day HOURS&quot;</extracomment>
        <translation>小时数</translation>
    </message>
    <message>
        <source>operating hours a day, at most 24 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>每天运行小时数，最多 24（默认 %1）</translation>
    </message>
    <message>
        <source>DAYS</source>
        <extracomment>DAYS: the value&apos;s name in &quot;--days-per-week DAYS&quot;</extracomment>
        <translation>天数</translation>
    </message>
    <message>
        <source>operating days a week, at most 7 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>每周运行天数，最多 7（默认 %1）</translation>
    </message>
    <message>
        <source>WEEKS</source>
        <extracomment>WEEKS: the value&apos;s name in &quot;--weeks-per-year WEEKS&quot;</extracomment>
        <translation>周数</translation>
    </message>
    <message>
        <source>operating weeks a year, at most 53 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>每年运行周数，最多 53（默认 %1）</translation>
    </message>
    <message>
        <source>DOLLARS</source>
        <extracomment>DOLLARS: the value&apos;s name in &quot;--rate DOLLARS&quot;</extracomment>
        <translation>电价</translation>
    </message>
    <message>
        <source>energy price in $ per kWh (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>每 kWh 电价，以 $ 计（默认 %1）</translation>
    </message>
    <message>
        <source>form of the answer (text)</source>
        <extracomment>&quot;text&quot; is a keyword that stays English</extracomment>
        <translation>结果的输出格式（默认 text）</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>FILE is the value&apos;s name of --output, translated the same in both places</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>write the answer to FILE, replaced whole, instead of standard output; a run that fails leaves FILE as it was</source>
        <translation>将结果写入文件（覆盖其全部内容），而不是标准输出；运行失败时文件保持不变</translation>
    </message>
    <message>
        <source>FILE.pdf</source>
        <extracomment>the value&apos;s name in &quot;--report FILE.pdf&quot;; &quot;.pdf&quot; stays</extracomment>
        <translation>文件.pdf</translation>
    </message>
    <message>
        <source>write the one-page report that Print makes, as a PDF file</source>
        <translation>将打印功能生成的单页报告写为 PDF 文件</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>TEXT: the value&apos;s name in &quot;--title TEXT&quot;</extracomment>
        <translation>文本</translation>
    </message>
    <message>
        <source>title of the report and of the CSV file</source>
        <translation>报告和 CSV 文件的标题</translation>
    </message>
    <message>
        <source>notes of the report and of the CSV file</source>
        <translation>报告和 CSV 文件的备注</translation>
    </message>
    <message>
        <source>FILE.csv|-</source>
        <extracomment>the value&apos;s name in &quot;--batch FILE.csv|-&quot;; &quot;.csv&quot; and &quot;|-&quot; stay</extracomment>
        <translation>文件.csv|-</translation>
    </message>
    <message>
        <source>estimate every motor of a CSV file, or of standard input (-)</source>
        <translation>估算 CSV 文件或标准输入 (-) 中的每台电机</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <extracomment>PERCENT: the value&apos;s name in &quot;--efficiency PERCENT&quot;</extracomment>
        <translation>百分比</translation>
    </message>
    <message>
        <source>efficiency of the motors whose row names none</source>
        <translation>所在行未给出效率的电机所用的效率</translation>
    </message>
    <message>
        <source>write the good rows to --output although rows failed (the status is still 1); without it a failed run leaves that file as it was</source>
        <translation>即使有行失败，也将正确的行写入 --output 的文件（退出状态仍为 1）；不使用此选项时，运行失败则该文件保持不变</translation>
    </message>
    <message>
        <source>Calculation (two solve the third; one alone is converted, or estimated):</source>
        <translation>计算（给出两项求第三项；只给一项时进行单位换算或估算）：</translation>
    </message>
    <message>
        <source>Precision of the computed numbers:</source>
        <translation>计算结果的精度：</translation>
    </message>
    <message>
        <source>Estimate of the electrical input (any of these asks for it):</source>
        <translation>电气输入估算（给出以下任一选项即进行估算）：</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>输出：</translation>
    </message>
    <message>
        <source>A batch of motors, one a row:</source>
        <translation>批量电机（每行一台）：</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <extracomment>%1 an example of the option, as typed</extracomment>
        <translation>例如 %1</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>Done</source>
        <extracomment>50 dialog units wide.</extracomment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Freeware License</source>
        <translation>免费软件许可协议</translation>
    </message>
    <message>
        <source>The English text of this agreement is the one that binds.</source>
        <extracomment>Shown above the licence agreement, which stays in English.</extracomment>
        <translation>本协议以英文文本为准。</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Enter an integer.</source>
        <translation>请输入整数。</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <extracomment>%1 and %2 are the fewest and the most decimal places.</extracomment>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <extracomment>The caption of the file dialog that saves the estimate.</extracomment>
        <translation>表格另存为</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <extracomment>The file types of that dialog; keep each pattern in parentheses as it is.</extracomment>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Unable to save the table to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>无法将表格保存到“%1”：%2。</translation>
    </message>
    <message>
        <source>Unable to launch PDF viewer.</source>
        <translation>无法启动 PDF 阅读器。</translation>
    </message>
    <message>
        <source>Cannot launch browser and cannot continue! </source>
        <translation>无法启动浏览器，无法继续！ </translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>最多输入 %1 个字符。</translation>
    </message>
</context>
<context>
    <name>PrecisionDialog</name>
    <message>
        <source>Precision Options</source>
        <extracomment>94 dialog units wide.</extracomment>
        <translation>精度选项</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>自动</translation>
    </message>
    <message>
        <source>Scientific</source>
        <extracomment>44 dialog units wide.</extracomment>
        <translation>科学记数</translation>
    </message>
    <message>
        <source>Fixed</source>
        <extracomment>33 dialog units wide.</extracomment>
        <translation>固定</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>小数位数</translation>
    </message>
    <message>
        <source>Comma Seperators</source>
        <extracomment>79 dialog units wide.</extracomment>
        <translation>千位分隔符</translation>
    </message>
    <message>
        <source>(1000&apos;s)</source>
        <extracomment>Second line of the check box above: separators between thousands. 35 dialog units wide.</extracomment>
        <translation>(如 1,000)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Set Precision</source>
        <translation>设置精度</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: %1 could not be loaded (%2).</source>
        <extracomment>%1 is the module&apos;s file, %2 the system&apos;s reason, such as &quot;the file is missing&quot;.</extracomment>
        <translation>无法打印：无法加载 %1（%2）。</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>AttachMemory error</source>
        <extracomment>A picture of the report could not be read from memory.</extracomment>
        <translation>AttachMemory 错误</translation>
    </message>
    <message>
        <source>Read error</source>
        <extracomment>A picture of the report could not be read.</extracomment>
        <translation>读取错误</translation>
    </message>
    <message>
        <source>write error</source>
        <extracomment>A picture of the report could not be written.</extracomment>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>Vorn Plus Printout</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue; the program&apos;s name stays.</extracomment>
        <translation>Vorn Plus 打印输出</translation>
    </message>
    <message>
        <source>Printer wouldn&apos;t initalize</source>
        <translation>打印机无法初始化</translation>
    </message>
    <message>
        <source>Could not start page</source>
        <translation>无法开始打印页面</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date: </source>
        <extracomment>Before the date the report is printed; keep the space at the end.</extracomment>
        <translation>日期： </translation>
    </message>
    <message>
        <source>SPEED:</source>
        <extracomment>Heading of the report&apos;s speed column, in capitals.</extracomment>
        <translation>转速：</translation>
    </message>
    <message>
        <source>TORQUE:</source>
        <extracomment>Heading of the report&apos;s torque column, in capitals.</extracomment>
        <translation>转矩：</translation>
    </message>
    <message>
        <source>POWER:</source>
        <extracomment>Heading of the report&apos;s power column, in capitals.</extracomment>
        <translation>功率：</translation>
    </message>
    <message>
        <source>DC,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>直流，  %1 伏特，  功率因数 %2</translation>
    </message>
    <message>
        <source>Single phase,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>单相，  %1 伏特，  功率因数 %2</translation>
    </message>
    <message>
        <source>Three phase,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>三相，  %1 伏特，  功率因数 %2</translation>
    </message>
    <message>
        <source>Efficiency(%)</source>
        <extracomment>Title of the estimate table&apos;s first column.</extracomment>
        <translation>效率 (%)</translation>
    </message>
    <message>
        <source>Current(Amps)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>输入电流 (A)</translation>
    </message>
    <message>
        <source>Input Power(Watts)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>输入功率 (W)</translation>
    </message>
    <message>
        <source>Loss(Watts)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>损耗 (W)</translation>
    </message>
    <message>
        <source>Cost($/Yr)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>电费 ($/年)</translation>
    </message>
    <message>
        <source>Annual Operating Cost:</source>
        <translation>年电费：</translation>
    </message>
    <message>
        <source>Estimation of Electrical Inputs and Losses:</source>
        <translation>电气输入及损耗估算：</translation>
    </message>
    <message>
        <source>Hr/Day: %1    Day/Wk: %2    Wk/Yr: %3</source>
        <extracomment>The schedule: %1 hours a day, %2 days a week, %3 weeks a year.</extracomment>
        <translation>小时/天：%1    天/周：%2    周/年：%3</translation>
    </message>
    <message>
        <source>Total Hr/Yr: %1     $/kWh: %2</source>
        <extracomment>%1 is the hours a year, %2 the price of a kWh in dollars.</extracomment>
        <translation>年运行小时数：%1     $/kWh：%2</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>The report&apos;s footer. %1 is the year, %2 the maker&apos;s name.</extracomment>
        <translation>版权所有 © %1 %2。保留所有权利。</translation>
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
        <translation>无法启动窗口程序 %1：%2</translation>
    </message>
    <message>
        <source>cannot find where vorn.com lies: %2</source>
        <extracomment>%2 the system&apos;s words for the error</extracomment>
        <translation>无法确定 vorn.com 所在的位置：%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>the window program that cannot be started: %1 its path, %2 the system&apos;s words for the error</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>found no display for the calculator window; &apos;vorn --help&apos; shows what works without one</source>
        <extracomment>Said on the terminal when the window is asked for and no display can be opened.</extracomment>
        <translation>找不到用于计算器窗口的显示器；&apos;vorn --help&apos; 列出无需显示器即可使用的功能</translation>
    </message>
    <message>
        <source>Help opened nothing.</source>
        <extracomment>Said on the terminal by --find-manual when pressing Help opened no file and showed no message.</extracomment>
        <translation>“帮助”未打开任何内容。</translation>
    </message>
</context>
<context>
    <name>TitleNotesDialog</name>
    <message>
        <source>Title:</source>
        <extracomment>17 dialog units wide.</extracomment>
        <translation>标题:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <extracomment>22 dialog units wide.</extracomment>
        <translation>备注:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>45 dialog units wide.</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>45 dialog units wide.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Title and Notes</source>
        <translation>标题和备注</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>revolutions per minute</source>
        <translation>转每分钟</translation>
    </message>
    <message>
        <source>radians per second</source>
        <translation>弧度每秒</translation>
    </message>
    <message>
        <source>ounce(force)-inch</source>
        <translation>盎司力·英寸</translation>
    </message>
    <message>
        <source>pound(force)-inch</source>
        <translation>磅力·英寸</translation>
    </message>
    <message>
        <source>pound(force)-foot</source>
        <translation>磅力·英尺</translation>
    </message>
    <message>
        <source>gram(force)-centimeter</source>
        <translation>克力·厘米</translation>
    </message>
    <message>
        <source>kilogram(force)-centimeter</source>
        <translation>千克力·厘米</translation>
    </message>
    <message>
        <source>dyne-centimeter</source>
        <translation>达因·厘米</translation>
    </message>
    <message>
        <source>milli newton-meter</source>
        <translation>毫牛·米</translation>
    </message>
    <message>
        <source>newton-centimeter</source>
        <translation>牛·厘米</translation>
    </message>
    <message>
        <source>newton-meter</source>
        <translation>牛·米</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>瓦特</translation>
    </message>
    <message>
        <source>kilowatts</source>
        <translation>千瓦</translation>
    </message>
    <message>
        <source>horsepower(international)</source>
        <translation>英制马力</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>option %1 takes no value</source>
        <extracomment>%1 the option as typed, in quotes: &apos;vorn --use-settings=yes&apos;</extracomment>
        <translation>选项 %1 不接受值</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <extracomment>%1 the option as typed, in quotes</extracomment>
        <translation>选项 %1 需要一个值</translation>
    </message>
    <message>
        <source>option %1 is given more than once</source>
        <extracomment>%1 the option, in quotes</extracomment>
        <translation>选项 %1 给出了多次</translation>
    </message>
    <message>
        <source>option %1 does not go with the calculator&apos;s options</source>
        <extracomment>%1 &apos;--find-manual&apos;; the calculator&apos;s options are --speed, --torque, ...</extracomment>
        <translation>选项 %1 不能与计算选项同时使用</translation>
    </message>
    <message>
        <source>&apos;vorn --help&apos; lists the options</source>
        <extracomment>ends a line about a mistake on the command line; &apos;vorn --help&apos; stays</extracomment>
        <translation>运行 &apos;vorn --help&apos; 可查看所有选项</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>a mistake on the command line: %1 what is wrong, %2 where the options are listed</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 the option as typed, in quotes</extracomment>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 the argument as typed, in quotes</extracomment>
        <translation>多余的参数 %1</translation>
    </message>
    <message>
        <source>%1: %2 is not %3 or %4</source>
        <extracomment>%1 the option, %2 the value as typed in quotes, %3 and %4 keywords that stay English</extracomment>
        <translation>%1：%2 不是 %3 或 %4</translation>
    </message>
    <message>
        <source>%1: %2 is not %3, %4 or %5</source>
        <extracomment>%1 the option, %2 the value as typed in quotes, %3 to %5 keywords that stay English</extracomment>
        <translation>%1：%2 不是 %3、%4 或 %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 an option (--speed) or &quot;the settings&apos; value for --rate&quot;, %2 what is wrong</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: must not be 0</source>
        <extracomment>%1 the option (--voltage) or &quot;the settings&apos; value for --voltage&quot;</extracomment>
        <translation>%1：不能为 0</translation>
    </message>
    <message>
        <source>--efficiency: %1 is not a percentage above 0 and at most 100</source>
        <extracomment>%1 the value as typed, in quotes</extracomment>
        <translation>--efficiency：%1 不是大于 0 且不超过 100 的百分数</translation>
    </message>
    <message>
        <source>the settings&apos; value for %1</source>
        <extracomment>stands where an option&apos;s name would in a mistake: &quot;%1: must not be 0&quot;; %1 the option</extracomment>
        <translation>%1 的设置值</translation>
    </message>
    <message>
        <source>--output: no file name</source>
        <translation>--output：缺少文件名</translation>
    </message>
    <message>
        <source>--report: %1 does not end in .pdf</source>
        <extracomment>%1 the file&apos;s name as typed, in quotes</extracomment>
        <translation>--report：%1 不以 .pdf 结尾</translation>
    </message>
    <message>
        <source>--places: %1 is not a whole number from 0 to 10</source>
        <extracomment>%1 the value as typed, in quotes</extracomment>
        <translation>--places：%1 不是 0 到 10 之间的整数</translation>
    </message>
    <message>
        <source>--report makes the report of one calculation, not of --batch</source>
        <translation>--report 只生成单次计算的报告，不能用于 --batch</translation>
    </message>
    <message>
        <source>--title and --notes belong to one calculation, not to --batch</source>
        <translation>--title 和 --notes 只用于单次计算，不能用于 --batch</translation>
    </message>
    <message>
        <source>--batch: no file name</source>
        <translation>--batch：缺少文件名</translation>
    </message>
    <message>
        <source>%1 belongs to one calculation; a batch takes the speed, torque and power from its columns</source>
        <extracomment>%1 the option: --speed, --torque or --power</extracomment>
        <translation>%1 只用于单次计算；批处理从文件的各列读取转速、转矩和功率</translation>
    </message>
    <message>
        <source>nothing to calculate: give --speed, --torque or --power, or --batch</source>
        <translation>没有可计算的内容：请给出 --speed、--torque 或 --power，或使用 --batch</translation>
    </message>
    <message>
        <source>give two of --speed, --torque and --power, not three</source>
        <translation>请在 --speed、--torque 和 --power 中给出两项，而不是三项</translation>
    </message>
    <message>
        <source>the estimate needs --power, or two of --speed, --torque and --power</source>
        <translation>估算需要 --power，或 --speed、--torque 和 --power 中的两项</translation>
    </message>
    <message>
        <source>--efficiency belongs to --batch; one calculation shows all 19 efficiencies</source>
        <translation>--efficiency 只用于 --batch；单次计算会列出全部 19 种效率</translation>
    </message>
    <message>
        <source>--skip-bad-rows belongs to --batch</source>
        <translation>--skip-bad-rows 只用于 --batch</translation>
    </message>
    <message>
        <source>the estimate needs --voltage</source>
        <translation>估算需要 --voltage</translation>
    </message>
    <message>
        <source>--power-factor: a DC supply has the power factor 1.0; give --supply 1ph or 3ph</source>
        <translation>--power-factor：直流电源的功率因数为 1.0；请使用 --supply 1ph 或 3ph</translation>
    </message>
    <message>
        <source>the estimate on a %1 supply needs --power-factor</source>
        <extracomment>%1 the supply&apos;s name: 1 Ph AC, 3 Ph AC</extracomment>
        <translation>%1电源的估算需要 --power-factor</translation>
    </message>
    <message>
        <source>the answer is beyond the range of numbers; give smaller values</source>
        <translation>结果超出数值范围；请给出较小的值</translation>
    </message>
    <message>
        <source>--output: %1 is the batch&apos;s standard input; write the answer to another file</source>
        <extracomment>%1 the file&apos;s name in quotes</extracomment>
        <translation>--output：%1 是批处理的标准输入；请将结果写入其他文件</translation>
    </message>
    <message>
        <source>--output: %1 is the file of --batch; write the answer to another file</source>
        <extracomment>%1 the file&apos;s name in quotes</extracomment>
        <translation>--output：%1 是 --batch 的文件；请将结果写入其他文件</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>%1 is not a number: the decimal point is &quot;.&quot;, and thousands separators are not read</source>
        <extracomment>%1 the text as typed, in quotes; the &quot;.&quot; stays</extracomment>
        <translation>%1 不是数字：小数点为 &quot;.&quot;，且不识别千位分隔符</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 the text as typed, in quotes</extracomment>
        <translation>%1 不是数字</translation>
    </message>
    <message>
        <source>%1 is beyond the range of numbers</source>
        <extracomment>%1 a number as typed, in quotes, too large for the program</extracomment>
        <translation>%1 超出数值范围</translation>
    </message>
    <message>
        <source>%1 is not a speed unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the speed&apos;s unit symbols</extracomment>
        <translation>%1 不是转速单位（%2）</translation>
    </message>
    <message>
        <source>%1 is not a torque unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the torque&apos;s unit symbols</extracomment>
        <translation>%1 不是转矩单位（%2）</translation>
    </message>
    <message>
        <source>%1 is not a power unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the power&apos;s unit symbols</extracomment>
        <translation>%1 不是功率单位（%2）</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>缺少值</translation>
    </message>
    <message>
        <source>%1 does not start with a number</source>
        <extracomment>%1 the text as typed, in quotes</extracomment>
        <translation>%1 不以数字开头</translation>
    </message>
</context>
<context>
    <name>VornDialog</name>
    <message>
        <source>&amp;Speed and Torque</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>转速和转矩(&amp;S)</translation>
    </message>
    <message>
        <source>Sp&amp;eed and Power</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>转速和功率(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Torque and Power</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>转矩和功率(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Unit Conversion Only</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>仅单位换算(&amp;U)</translation>
    </message>
    <message>
        <source>Estimation Only</source>
        <extracomment>105 dialog units wide.</extracomment>
        <translation>仅估算</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>完成(&amp;D)</translation>
    </message>
    <message>
        <source>DC</source>
        <extracomment>The supply: direct current. 25 dialog units wide.</extracomment>
        <translation>DC</translation>
    </message>
    <message>
        <source>1 Ph AC</source>
        <extracomment>The supply: single-phase alternating current. 41 dialog units wide.</extracomment>
        <translation>单相</translation>
    </message>
    <message>
        <source>3 Ph AC</source>
        <extracomment>The supply: three-phase alternating current. 41 dialog units wide.</extracomment>
        <translation>三相</translation>
    </message>
    <message>
        <source>Torque Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>转矩单位</translation>
    </message>
    <message>
        <source>Known Values</source>
        <extracomment>146 dialog units wide.</extracomment>
        <translation>已知值</translation>
    </message>
    <message>
        <source>Vorn Calculation</source>
        <extracomment>145 dialog units wide.</extracomment>
        <translation>Vorn 计算</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>功率</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>26 dialog units wide.</extracomment>
        <translation>转速</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>27 dialog units wide.</extracomment>
        <translation>转矩</translation>
    </message>
    <message>
        <source>Power Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>功率单位</translation>
    </message>
    <message>
        <source>Prec&amp;ision</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>精度(&amp;I)</translation>
    </message>
    <message>
        <source>Speed Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>转速单位</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Voltage</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>电压</translation>
    </message>
    <message>
        <source>Note: Current is per phase, input power and loss are totals. </source>
        <extracomment>208 dialog units wide.</extracomment>
        <translation>注：电流为每相值，输入功率和损耗为总值。 </translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>备注</translation>
    </message>
    <message>
        <source>Hr/Day</source>
        <extracomment>Short for hours per day. 24 dialog units wide.</extracomment>
        <translation>时/天</translation>
    </message>
    <message>
        <source>Day/Wk</source>
        <extracomment>Short for days per week. 26 dialog units wide.</extracomment>
        <translation>天/周</translation>
    </message>
    <message>
        <source>Wk/Yr</source>
        <extracomment>Short for weeks per year. 20 dialog units wide.</extracomment>
        <translation>周/年</translation>
    </message>
    <message>
        <source>Hr/Yr</source>
        <extracomment>Short for hours per year. 18 dialog units wide.</extracomment>
        <translation>时/年</translation>
    </message>
    <message>
        <source>Electric Rate Info</source>
        <extracomment>Button that opens a web page with the local price of electricity. 61 dialog units wide.</extracomment>
        <translation>电价信息</translation>
    </message>
    <message>
        <source>&amp;About Vorne...</source>
        <extracomment>The window&apos;s context menu.</extracomment>
        <translation>关于 Vorne(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;License...</source>
        <extracomment>The window&apos;s context menu.</extracomment>
        <translation>许可协议(&amp;L)...</translation>
    </message>
    <message>
        <source>Open Estimator&gt;&gt;&gt;
&lt;&lt;&lt; Close Estimator</source>
        <extracomment>The two faces of one button 91 dialog units wide, split at the line feed: it opens the estimator, then closes it. Keep the line feed.</extracomment>
        <translation>打开估算&gt;&gt;&gt;
&lt;&lt;&lt; 关闭估算</translation>
    </message>
    <message>
        <source>PF</source>
        <extracomment>Short for power factor, beside its field: 11 dialog units wide.</extracomment>
        <translation>PF</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>功率因数</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>功率因数</translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation>每天小时数</translation>
    </message>
    <message>
        <source>Days per week</source>
        <translation>每周天数</translation>
    </message>
    <message>
        <source>Weeks per year</source>
        <translation>每年周数</translation>
    </message>
    <message>
        <source>Price per kWh ($)</source>
        <translation>每 kWh 电价 ($)</translation>
    </message>
    <message>
        <source>Hours per year</source>
        <translation>年运行小时数</translation>
    </message>
    <message>
        <source>Speed unit</source>
        <translation>转速单位</translation>
    </message>
    <message>
        <source>Torque unit</source>
        <translation>转矩单位</translation>
    </message>
    <message>
        <source>Power unit</source>
        <translation>功率单位</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>估算</translation>
    </message>
    <message>
        <source>Annual Operating Cost</source>
        <translation>年电费</translation>
    </message>
    <message>
        <source>Electrical Input</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Current is per phase, input power and loss are totals.</source>
        <extracomment>What a screen reader says of the estimate list.</extracomment>
        <translation>电流为每相值，输入功率和损耗为总值。</translation>
    </message>
    <message>
        <source>Speed in %1</source>
        <extracomment>What a screen reader says of a speed pane; %1 is the unit&apos;s symbol, as &quot;rpm&quot;.</extracomment>
        <translation>转速，单位为 %1</translation>
    </message>
    <message>
        <source>Torque in %1</source>
        <extracomment>What a screen reader says of a torque pane; %1 is the unit&apos;s symbol, as &quot;oz-in&quot;.</extracomment>
        <translation>转矩，单位为 %1</translation>
    </message>
    <message>
        <source>Power in %1</source>
        <extracomment>What a screen reader says of a power pane; %1 is the unit&apos;s symbol, as &quot;kW&quot;.</extracomment>
        <translation>功率，单位为 %1</translation>
    </message>
    <message>
        <source>%1 web site</source>
        <extracomment>What a screen reader says of the logo, a link; %1 is the maker&apos;s name.</extracomment>
        <translation>%1 网站</translation>
    </message>
    <message>
        <source>User Manual, PDF Format</source>
        <translation>用户手册（PDF 格式）</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>The Notes button&apos;s tooltip, first line; %1 is the report&apos;s title.</extracomment>
        <translation>标题：%1</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <extracomment>The Notes button&apos;s tooltip, second line; %1 is the report&apos;s notes.</extracomment>
        <translation>备注：%1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The Notes button&apos;s tooltip, in place of an empty title or notes.</extracomment>
        <translation>无</translation>
    </message>
</context>
</TS>
