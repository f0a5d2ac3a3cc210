<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Vorne Version 1.61</source>
        <extracomment>The program&apos;s name and version number stay as they are. 86 dialog units wide.</extracomment>
        <translation>Vorne versión 1.61</translation>
    </message>
    <message>
        <source>Submit your questions or comments to:</source>
        <extracomment>128 dialog units wide.</extracomment>
        <translation>Envíe sus preguntas o comentarios a:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>50 dialog units wide.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Vorn</source>
        <translation>Acerca de Vorn</translation>
    </message>
    <message>
        <source>Copyright © 1998-2011 Halvern. All rights reserved.</source>
        <extracomment>The maker&apos;s name stays as it is. 212 dialog units wide.</extracomment>
        <translation>© 1998-2011 Halvern. Reservados todos los derechos.</translation>
    </message>
    <message>
        <source>By the Halvern team</source>
        <extracomment>The maker&apos;s name stays as it is. 85 dialog units wide.</extracomment>
        <translation>Del equipo de Halvern</translation>
    </message>
</context>
<context>
    <name>Answer</name>
    <message>
        <source>Current is per phase, input power and loss are totals.</source>
        <translation>La corriente es por fase; la potencia absorbida y las pérdidas son totales.</translation>
    </message>
    <message>
        <source>not solved: the torque is 0</source>
        <extracomment>in the Note column beside the quantity that the answer could not solve</extracomment>
        <translation>no calculado: el par es 0</translation>
    </message>
    <message>
        <source>not solved: the speed is 0</source>
        <extracomment>in the Note column beside the quantity that the answer could not solve</extracomment>
        <translation>no calculado: la velocidad es 0</translation>
    </message>
    <message>
        <source>given</source>
        <extracomment>in the Note column: the value was typed in</extracomment>
        <translation>dato</translation>
    </message>
    <message>
        <source>solved</source>
        <extracomment>in the Note column: the value was computed from the other two</extracomment>
        <translation>calculado</translation>
    </message>
    <message>
        <source>%1 Hr/Day, %2 Day/Wk, %3 Wk/Yr: %4 Hr/Yr</source>
        <extracomment>%1 hours a day, %2 days a week, %3 weeks a year, %4 hours a year</extracomment>
        <translation>%1 h/día, %2 días/sem., %3 sem./año: %4 h/año</translation>
    </message>
    <message>
        <source>%1 Hr/Day, %2 Day/Wk, %3 Wk/Yr</source>
        <extracomment>%1 hours a day, %2 days a week, %3 weeks a year</extracomment>
        <translation>%1 h/día, %2 días/sem., %3 sem./año</translation>
    </message>
    <message>
        <source>Supply</source>
        <extracomment>a label before the supply&apos;s name, voltage and power factor</extracomment>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>%1, %2 V, power factor %3</source>
        <extracomment>%1 the supply (DC, 1 Ph AC, 3 Ph AC), %2 the voltage, %3 the power factor</extracomment>
        <translation>%1, %2 V, factor de potencia %3</translation>
    </message>
    <message>
        <source>Schedule</source>
        <extracomment>a label before the operating hours, days and weeks</extracomment>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>a label before the energy price</extracomment>
        <translation>Precio</translation>
    </message>
    <message>
        <source>%1 $/kWh</source>
        <extracomment>%1 the energy price in $ per kWh</extracomment>
        <translation>%1 $/kWh</translation>
    </message>
    <message>
        <source>No figures: %1</source>
        <extracomment>%1 why the estimate has no figures</extracomment>
        <translation>Sin valores: %1</translation>
    </message>
    <message>
        <source>No costs: %1</source>
        <extracomment>%1 why the estimate has no costs</extracomment>
        <translation>Sin costes: %1</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>a label before the report&apos;s title as given</extracomment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>a label before the report&apos;s notes as given</extracomment>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>the shaft speed, as a title in the answer and its tables</extracomment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>the torque, as a title in the answer and its tables</extracomment>
        <translation>Par</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>the mechanical power, as a title in the answer and its tables</extracomment>
        <translation>Potencia</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>HALVERN MOTOR TOOLS • ENGINEERING SERIES • </source>
        <extracomment>Round the report&apos;s seal, in capitals; the maker&apos;s name stays.</extracomment>
        <translation>HALVERN MOTOR TOOLS • SERIE TÉCNICA • </translation>
    </message>
    <message>
        <source>Speed, torque and power of electric motors — and the electrical input behind them</source>
        <extracomment>The report&apos;s banner, under the program&apos;s name.</extracomment>
        <translation>Velocidad, par y potencia de motores eléctricos — y su consumo eléctrico</translation>
    </message>
    <message>
        <source>Version 1.61 · Motor sizing software</source>
        <extracomment>The report&apos;s badge; the version number stays.</extracomment>
        <translation>Vers. 1.61 · Dimensionado de motores</translation>
    </message>
    <message>
        <source>ENGINEERING SOFTWARE</source>
        <extracomment>Under the maker&apos;s name in the report&apos;s footer, in capitals.</extracomment>
        <translation>SOFTWARE DE INGENIERÍA</translation>
    </message>
    <message>
        <source>Known Values</source>
        <extracomment>A heading of the window, drawn as a picture 116 dialog units wide.</extracomment>
        <translation>Valores conocidos</translation>
    </message>
    <message>
        <source>Vorn Calculation</source>
        <extracomment>A heading of the window, drawn as a picture 101 dialog units wide.</extracomment>
        <translation>Cálculo Vorn</translation>
    </message>
    <message>
        <source>Speed Units</source>
        <extracomment>A heading of the window, drawn as a picture 103 dialog units wide.</extracomment>
        <translation>Unid. de velocidad</translation>
    </message>
    <message>
        <source>Torque Units</source>
        <extracomment>A heading of the window, drawn as a picture 99 dialog units wide.</extracomment>
        <translation>Unid. de par</translation>
    </message>
    <message>
        <source>Power Units</source>
        <extracomment>A heading of the window, drawn as a picture 103 dialog units wide.</extracomment>
        <translation>Unid. de potencia</translation>
    </message>
    <message>
        <source>Annual Operating Cost</source>
        <extracomment>A heading of the window, drawn as a picture 127 dialog units wide.</extracomment>
        <translation>Coste anual de energía</translation>
    </message>
    <message>
        <source>Electrical Input</source>
        <extracomment>A heading of the window, drawn as a picture 84 dialog units wide.</extracomment>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>Click here to visit our web site »</source>
        <extracomment>Under the logo, drawn as a picture 132 dialog units wide; the logo is a link.</extracomment>
        <translation>Haga clic y visite nuestra web »</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 the line&apos;s number in the file, %2 what is wrong on it</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>not a CSV text file: it holds NUL bytes; save it as &quot;CSV UTF-8&quot; and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; is the name of the spreadsheet&apos;s file type and stays</extracomment>
        <translation>no es un archivo de texto CSV: contiene bytes NUL; guárdelo como &quot;CSV UTF-8&quot; y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>not a CSV text file: it holds bytes that are not UTF-8; save it as &quot;CSV UTF-8&quot; and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; is the name of the spreadsheet&apos;s file type and stays</extracomment>
        <translation>no es un archivo de texto CSV: contiene bytes que no son UTF-8; guárdelo como &quot;CSV UTF-8&quot; y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; save it as &quot;CSV UTF-8&quot; (or &quot;CSV&quot;) and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;CSV&quot; are the names of the spreadsheet&apos;s file types and stay</extracomment>
        <translation>el archivo es texto UTF-16; guárdelo como &quot;CSV UTF-8&quot; (o &quot;CSV&quot;) y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>no heading: the first line names the columns (%1)</source>
        <extracomment>%1 the names of the columns, which stay English: name, speed, torque, ...</extracomment>
        <translation>sin encabezado: la primera línea debe dar los nombres de las columnas (%1)</translation>
    </message>
    <message>
        <source>the totals with this motor are beyond the range of numbers</source>
        <translation>con este motor, los totales quedan fuera del rango numérico</translation>
    </message>
    <message>
        <source>the heading %1 names no speed unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the speed&apos;s unit symbols</extracomment>
        <translation>el encabezado %1 no indica ninguna unidad de velocidad (%2)</translation>
    </message>
    <message>
        <source>the heading %1 names no torque unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the torque&apos;s unit symbols</extracomment>
        <translation>el encabezado %1 no indica ninguna unidad de par (%2)</translation>
    </message>
    <message>
        <source>the heading %1 names no power unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the power&apos;s unit symbols</extracomment>
        <translation>el encabezado %1 no indica ninguna unidad de potencia (%2)</translation>
    </message>
    <message>
        <source>unknown column %1; the columns are %2</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the names of the columns, which stay English</extracomment>
        <translation>columna desconocida %1; las columnas son %2</translation>
    </message>
    <message>
        <source>the column %1 is there twice</source>
        <extracomment>%1 a column&apos;s name in quotes</extracomment>
        <translation>la columna %1 aparece dos veces</translation>
    </message>
    <message>
        <source>the heading %1 names a unit where none belongs</source>
        <extracomment>%1 the heading&apos;s cell in quotes</extracomment>
        <translation>el encabezado %1 indica una unidad donde no corresponde ninguna</translation>
    </message>
    <message>
        <source>the heading %1 names a unit other than %2</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the column&apos;s unit symbol in quotes</extracomment>
        <translation>el encabezado %1 indica una unidad distinta de %2</translation>
    </message>
    <message>
        <source>%1 has both &apos;.&apos; and &apos;,&apos;; write the number without a thousands separator</source>
        <extracomment>%1 the cell in quotes; &apos;.&apos; and &apos;,&apos; stay</extracomment>
        <translation>%1 contiene &apos;.&apos; y &apos;,&apos;; escriba el número sin separador de miles</translation>
    </message>
    <message>
        <source>%1 has thousands separators; write the number without them</source>
        <extracomment>%1 the cell in quotes</extracomment>
        <translation>%1 tiene separadores de miles; escriba el número sin ellos</translation>
    </message>
    <message>
        <source>%1 could be %2 or %3; write the number without a thousands separator</source>
        <extracomment>%1 the cell in quotes (&quot;1,500&quot;), %2 and %3 the two numbers it could be (1500, 1.500)</extracomment>
        <translation>%1 podría ser %2 o %3; escriba el número sin separador de miles</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a column&apos;s name as the file&apos;s heading has it (voltage, power_factor), %2 what is wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (the settings&apos; value for %2): %3</source>
        <extracomment>%1 a column&apos;s name (voltage, power_factor), %2 a supply (1 Ph AC), %3 what is wrong</extracomment>
        <translation>%1 (valor de la configuración para %2): %3</translation>
    </message>
    <message>
        <source>more cells than the heading has columns</source>
        <translation>hay más celdas que columnas en el encabezado</translation>
    </message>
    <message>
        <source>its figures are beyond the range of numbers</source>
        <extracomment>a row&apos;s motor gives figures too large for the program</extracomment>
        <translation>sus valores quedan fuera del rango numérico</translation>
    </message>
    <message>
        <source>give two of speed, torque and power, not three</source>
        <translation>indique dos valores entre velocidad, par y potencia, no los tres</translation>
    </message>
    <message>
        <source>no speed, torque or power</source>
        <translation>no hay velocidad, par ni potencia</translation>
    </message>
    <message>
        <source>the estimate needs the power, or two of speed, torque and power</source>
        <translation>la estimación necesita la potencia, o dos valores entre velocidad, par y potencia</translation>
    </message>
    <message>
        <source>the speed is 0</source>
        <translation>la velocidad es 0</translation>
    </message>
    <message>
        <source>the torque is 0</source>
        <translation>el par es 0</translation>
    </message>
    <message>
        <source>the power is 0</source>
        <translation>la potencia es 0</translation>
    </message>
    <message>
        <source>supply: %1 is not a supply (dc, 1ph, 3ph)</source>
        <extracomment>%1 the cell as written, in quotes; &quot;supply&quot; is the column&apos;s name, dc, 1ph, 3ph are words a file holds</extracomment>
        <translation>supply: %1 no es un tipo de alimentación (dc, 1ph, 3ph)</translation>
    </message>
    <message>
        <source>no voltage: give a voltage column or --voltage</source>
        <extracomment>&quot;voltage&quot; in &quot;a voltage column&quot; is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>sin tensión: indique una columna voltage o --voltage</translation>
    </message>
    <message>
        <source>must not be 0</source>
        <translation>no debe ser 0</translation>
    </message>
    <message>
        <source>power_factor: a DC supply has the power factor 1.0</source>
        <extracomment>power_factor is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>power_factor: una alimentación de corriente continua tiene factor de potencia 1.0</translation>
    </message>
    <message>
        <source>no power factor: give a power_factor column or --power-factor</source>
        <extracomment>power_factor is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>sin factor de potencia: indique una columna power_factor o --power-factor</translation>
    </message>
    <message>
        <source>no efficiency: give an efficiency column or --efficiency</source>
        <extracomment>&quot;efficiency&quot; in &quot;an efficiency column&quot; is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>sin rendimiento: indique una columna efficiency o --efficiency</translation>
    </message>
    <message>
        <source>efficiency: %1 is not a percentage above 0 and at most 100</source>
        <extracomment>%1 the cell as written, in quotes; &quot;efficiency&quot; is the column&apos;s name</extracomment>
        <translation>efficiency: %1 no es un porcentaje mayor que 0 y como máximo 100</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column title of the batch answer, above the motors&apos; names</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>in the batch answer&apos;s Name column, on the line of the totals</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>a column title of the batch answer, above the quantity that each row solved</extracomment>
        <translation>Calculado</translation>
    </message>
    <message>
        <source>Energy (kWh/yr)</source>
        <extracomment>a column title of the batch answer: the yearly energy in kWh; &quot;kWh&quot; stays</extracomment>
        <translation>Energía (kWh/año)</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a column title of the batch answer, above why a motor has no cost</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>speed</source>
        <extracomment>in the batch answer&apos;s Solved column: the speed was solved</extracomment>
        <translation>velocidad</translation>
    </message>
    <message>
        <source>torque</source>
        <extracomment>in the batch answer&apos;s Solved column: the torque was solved</extracomment>
        <translation>par</translation>
    </message>
    <message>
        <source>power</source>
        <extracomment>in the batch answer&apos;s Solved column: the power was solved</extracomment>
        <translation>potencia</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a column title of the batch answer: %1 Speed, Torque or Power, %2 a unit symbol</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>costs of %1 of %2 motors</source>
        <extracomment>the batch answer&apos;s totals line: the cost is the sum of %1 motors&apos; costs of %2 motors</extracomment>
        <translation>costes de %1 de %2 motores</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>hay texto tras las comillas de cierre de un campo</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&amp;Speed and Torque</source>
        <extracomment>a mode: two of speed, torque and power known, the third solved</extracomment>
        <translation>&amp;Velocidad y par</translation>
    </message>
    <message>
        <source>Speed and Torque</source>
        <translation>Velocidad y par</translation>
    </message>
    <message>
        <source>Sp&amp;eed and Power</source>
        <translation>Velocidad y pot&amp;encia</translation>
    </message>
    <message>
        <source>Speed and Power</source>
        <translation>Velocidad y potencia</translation>
    </message>
    <message>
        <source>&amp;Torque and Power</source>
        <translation>&amp;Par y potencia</translation>
    </message>
    <message>
        <source>Torque and Power</source>
        <translation>Par y potencia</translation>
    </message>
    <message>
        <source>&amp;Unit Conversion Only</source>
        <extracomment>a mode: one quantity converted into every unit, no estimate</extracomment>
        <translation>Solo conv. &amp;unidades</translation>
    </message>
    <message>
        <source>Unit Conversion Only</source>
        <translation>Solo conversión de unidades</translation>
    </message>
    <message>
        <source>Estimation Only</source>
        <extracomment>a mode: the electrical input estimated from the power alone</extracomment>
        <translation>Solo estimación</translation>
    </message>
    <message>
        <source>DC</source>
        <extracomment>a supply: direct current</extracomment>
        <translation>Corriente continua</translation>
    </message>
    <message>
        <source>1 Ph AC</source>
        <extracomment>a supply: single-phase alternating current</extracomment>
        <translation>Monofásico</translation>
    </message>
    <message>
        <source>3 Ph AC</source>
        <extracomment>a supply: three-phase alternating current</extracomment>
        <translation>Trifásico</translation>
    </message>
    <message>
        <source>Hr/Day</source>
        <extracomment>hours a day, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>h/día</translation>
    </message>
    <message>
        <source>Day/Wk</source>
        <extracomment>days a week, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>días/sem.</translation>
    </message>
    <message>
        <source>Wk/Yr</source>
        <extracomment>weeks a year, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>sem./año</translation>
    </message>
    <message>
        <source>**ERROR**</source>
        <extracomment>in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>**ERROR**</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <extracomment>in a row of the estimate list&apos;s cost column, between &quot;Hr/Day&quot; and &quot;24&quot; (about 12 characters)</extracomment>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Power Factor can not be larger than 1.0</source>
        <extracomment>a message box when a power factor above 1 is typed</extracomment>
        <translation>El factor de potencia no puede ser mayor que 1.0</translation>
    </message>
    <message>
        <source>Infinity</source>
        <extracomment>a value beyond the largest number, shown in a field</extracomment>
        <translation>Infinito</translation>
    </message>
    <message>
        <source>-Infinity</source>
        <extracomment>a value below the smallest number, shown in a field</extracomment>
        <translation>-Infinito</translation>
    </message>
    <message>
        <source>Undefined</source>
        <extracomment>a value that is no number (zero divided by zero), shown in a field</extracomment>
        <translation>Indefinido</translation>
    </message>
</context>
<context>
    <name>Estimate</name>
    <message>
        <source>Unit Conversion Only makes no estimate</source>
        <extracomment>why the estimate has no figures; Unit Conversion Only is the mode&apos;s name</extracomment>
        <translation>el modo Solo conversión de unidades no hace estimaciones</translation>
    </message>
    <message>
        <source>the voltage is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>la tensión es 0</translation>
    </message>
    <message>
        <source>the power factor is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>el factor de potencia es 0</translation>
    </message>
    <message>
        <source>the speed is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>la velocidad es 0</translation>
    </message>
    <message>
        <source>the torque is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>el par es 0</translation>
    </message>
    <message>
        <source>the power is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>la potencia es 0</translation>
    </message>
    <message>
        <source>Hr/Day Greater Than 24</source>
        <extracomment>why there is no cost: the hours a day are more than 24; Hr/Day as on the window</extracomment>
        <translation>h/día mayor que 24</translation>
    </message>
    <message>
        <source>Day/Wk Greater Than 7</source>
        <extracomment>why there is no cost: the days a week are more than 7; Day/Wk as on the window</extracomment>
        <translation>días/sem. mayor que 7</translation>
    </message>
    <message>
        <source>Wk/Yr Greater Than 53</source>
        <extracomment>why there is no cost: the weeks a year are more than 53; Wk/Yr as on the window</extracomment>
        <translation>sem./año mayor que 53</translation>
    </message>
    <message>
        <source>Hr/Day, Day/Wk and Wk/Yr must be above 0</source>
        <extracomment>why there is no cost; Hr/Day, Day/Wk and Wk/Yr as on the window</extracomment>
        <translation>h/día, días/sem. y sem./año deben ser mayores que 0</translation>
    </message>
    <message>
        <source>$/kWh must be above 0</source>
        <extracomment>why there is no cost: the energy price is not above 0</extracomment>
        <translation>$/kWh debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Eff (%)</source>
        <extracomment>a column title of the estimate list, about 9 characters wide: the efficiency in percent</extracomment>
        <translation>η (%)</translation>
    </message>
    <message>
        <source>Current (Amps)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the supply current in amperes</extracomment>
        <translation>Corriente (A)</translation>
    </message>
    <message>
        <source>Power In (Watts)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the input power in watts</extracomment>
        <translation>Pot. abs. (W)</translation>
    </message>
    <message>
        <source>Loss (Watts)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the loss in watts</extracomment>
        <translation>Pérdidas (W)</translation>
    </message>
    <message>
        <source>Cost ($/yr)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the yearly energy cost</extracomment>
        <translation>Coste ($/año)</translation>
    </message>
</context>
<context>
    <name>EstimateList</name>
    <message>
        <source>Copy Table</source>
        <extracomment>The estimate list&apos;s context menu: copies the whole table.</extracomment>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>Save Table As…</source>
        <extracomment>The estimate list&apos;s context menu: writes the table to a CSV file.</extracomment>
        <translation>Guardar tabla como…</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Copy</source>
        <extracomment>The context menu of a computed value: copies the value as shown.</extracomment>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s name in quotes, %2 the system&apos;s words for the error</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 the file&apos;s name in quotes, %2 the system&apos;s words for the error</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot make the report %1 without graphics</source>
        <extracomment>%1 the PDF file&apos;s name in quotes</extracomment>
        <translation>no se puede crear el informe %1 sin gráficos</translation>
    </message>
    <message>
        <source>cannot make the report %1: %2</source>
        <extracomment>%1 the PDF file&apos;s name in quotes, %2 what went wrong</extracomment>
        <translation>no se puede crear el informe %1: %2</translation>
    </message>
    <message>
        <source>no PDF</source>
        <translation>sin PDF</translation>
    </message>
    <message>
        <source>%1 is left as it was</source>
        <extracomment>%1 the --output file&apos;s name in quotes</extracomment>
        <translation>%1 queda como estaba</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>names the batch&apos;s input in its errors: &quot;standard input: line 3: ...&quot;</extracomment>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>no se puede leer la entrada estándar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the batch file&apos;s name (or &quot;standard input&quot;), %2 what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is left as it was; --skip-bad-rows writes the good rows to it</source>
        <extracomment>%1 the --output file&apos;s name in quotes</extracomment>
        <translation>%1 queda como estaba; --skip-bad-rows escribe en él las filas correctas</translation>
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
        <translation>Uso: vorn [OPCIÓN]...</translation>
    </message>
    <message>
        <source>Solves the shaft speed, torque or power of an electric motor and estimates
its electrical input. Without an option, it opens the calculator window;
the options answer on the terminal and open no window.</source>
        <extracomment>lines of at most 79 characters (columns of a terminal)</extracomment>
        <translation>Calcula la velocidad de giro, el par o la potencia de un motor eléctrico y
estima su consumo eléctrico. Sin opciones, abre la ventana de la calculadora;
con opciones, responde en el terminal y no abre ninguna ventana.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>muestra esta ayuda y sale</translation>
    </message>
    <message>
        <source>show the name and version and exit</source>
        <translation>muestra el nombre y la versión y sale</translation>
    </message>
    <message>
        <source>show where Help finds the user manual and exit</source>
        <translation>muestra dónde busca Ayuda el manual de usuario y sale</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file or a row of a batch failed, 2 bad usage.</source>
        <extracomment>the program&apos;s exit statuses, 0, 1 and 2, and what each means</extracomment>
        <translation>Estado de salida: 0 correcto, 1 falló un archivo o fila del lote, 2 mal uso.</translation>
    </message>
    <message>
        <source>VALUE[UNIT]</source>
        <extracomment>the value&apos;s name in &quot;--speed VALUE[UNIT]&quot;: a number, a unit symbol after it or not</extracomment>
        <translation>VALOR[UNIDAD]</translation>
    </message>
    <message>
        <source>shaft speed in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>velocidad de giro en %1; %2 si no se indica unidad</translation>
    </message>
    <message>
        <source>torque in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>par en %1; %2 si no se indica unidad</translation>
    </message>
    <message>
        <source>mechanical power in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>potencia mecánica en %1; %2 si no se indica unidad</translation>
    </message>
    <message>
        <source>notation of the computed numbers (%1)</source>
        <extracomment>%1 the default notation, a keyword that stays English</extracomment>
        <translation>notación de los números calculados (%1)</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>N: the value&apos;s name in &quot;--places N&quot;, a whole number</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>decimal places of scientific and fixed, 0 to 10 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>decimales en notación científica y fija, de 0 a 10 (%1)</translation>
    </message>
    <message>
        <source>thousands separators in fixed notation (%1)</source>
        <extracomment>%1 the default, &quot;on&quot; or &quot;off&quot;, keywords that stay English</extracomment>
        <translation>separadores de miles en notación fija (%1)</translation>
    </message>
    <message>
        <source>precision, supply and schedule as the window keeps them, instead of its first start; the settings file is only read</source>
        <translation>precisión, alimentación y horario tal como los guarda la ventana, en lugar de los del primer inicio; el archivo de configuración solo se lee</translation>
    </message>
    <message>
        <source>DC, single-phase or three-phase supply (%1)</source>
        <extracomment>%1 the default supply, a keyword that stays English</extracomment>
        <translation>alimentación de corriente continua, monofásica o trifásica (%1)</translation>
    </message>
    <message>
        <source>VOLTS</source>
        <extracomment>the value&apos;s name in &quot;--voltage VOLTS&quot;</extracomment>
        <translation>VOLTIOS</translation>
    </message>
    <message>
        <source>supply voltage; needed by the estimate</source>
        <translation>tensión de alimentación; necesaria para la estimación</translation>
    </message>
    <message>
        <source>PF</source>
        <extracomment>the value&apos;s name in &quot;--power-factor PF&quot;: the power factor</extracomment>
        <translation>FP</translation>
    </message>
    <message>
        <source>power factor of an AC supply, -1 to 1, not 0</source>
        <translation>factor de potencia de una alimentación de corriente alterna, de -1 a 1, distinto de 0</translation>
    </message>
    <message>
        <source>HOURS</source>
        <extracomment>HOURS: the value&apos;s name in &quot;--hours-per-day HOURS&quot;</extracomment>
        <translation>HORAS</translation>
    </message>
    <message>
        <source>operating hours a day, at most 24 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>horas de funcionamiento al día, 24 como máximo (%1)</translation>
    </message>
    <message>
        <source>DAYS</source>
        <extracomment>DAYS: the value&apos;s name in &quot;--days-per-week DAYS&quot;</extracomment>
        <translation>DÍAS</translation>
    </message>
    <message>
        <source>operating days a week, at most 7 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>días de funcionamiento por semana, 7 como máximo (%1)</translation>
    </message>
    <message>
        <source>WEEKS</source>
        <extracomment>WEEKS: the value&apos;s name in &quot;--weeks-per-year WEEKS&quot;</extracomment>
        <translation>SEMANAS</translation>
    </message>
    <message>
        <source>operating weeks a year, at most 53 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>semanas de funcionamiento al año, 53 como máximo (%1)</translation>
    </message>
    <message>
        <source>DOLLARS</source>
        <extracomment>DOLLARS: the value&apos;s name in &quot;--rate DOLLARS&quot;</extracomment>
        <translation>DÓLARES</translation>
    </message>
    <message>
        <source>energy price in $ per kWh (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>precio de la energía en $ por kWh (%1)</translation>
    </message>
    <message>
        <source>form of the answer (text)</source>
        <extracomment>&quot;text&quot; is a keyword that stays English</extracomment>
        <translation>formato de la respuesta (text)</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>FILE is the value&apos;s name of --output, translated the same in both places</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>write the answer to FILE, replaced whole, instead of standard output; a run that fails leaves FILE as it was</source>
        <translation>escribe la respuesta en ARCHIVO, que se sustituye entero, en lugar de en la salida estándar; una ejecución fallida deja ARCHIVO como estaba</translation>
    </message>
    <message>
        <source>FILE.pdf</source>
        <extracomment>the value&apos;s name in &quot;--report FILE.pdf&quot;; &quot;.pdf&quot; stays</extracomment>
        <translation>ARCHIVO.pdf</translation>
    </message>
    <message>
        <source>write the one-page report that Print makes, as a PDF file</source>
        <translation>escribe como archivo PDF el informe de una página que genera Imprimir</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>TEXT: the value&apos;s name in &quot;--title TEXT&quot;</extracomment>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>title of the report and of the CSV file</source>
        <translation>título del informe y del archivo CSV</translation>
    </message>
    <message>
        <source>notes of the report and of the CSV file</source>
        <translation>notas del informe y del archivo CSV</translation>
    </message>
    <message>
        <source>FILE.csv|-</source>
        <extracomment>the value&apos;s name in &quot;--batch FILE.csv|-&quot;; &quot;.csv&quot; and &quot;|-&quot; stay</extracomment>
        <translation>ARCHIVO.csv|-</translation>
    </message>
    <message>
        <source>estimate every motor of a CSV file, or of standard input (-)</source>
        <translation>estima cada motor de un archivo CSV o de la entrada estándar (-)</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <extracomment>PERCENT: the value&apos;s name in &quot;--efficiency PERCENT&quot;</extracomment>
        <translation>PORCENTAJE</translation>
    </message>
    <message>
        <source>efficiency of the motors whose row names none</source>
        <translation>rendimiento de los motores cuya fila no indica ninguno</translation>
    </message>
    <message>
        <source>write the good rows to --output although rows failed (the status is still 1); without it a failed run leaves that file as it was</source>
        <translation>escribe las filas correctas en --output aunque fallen otras (el estado sigue siendo 1); sin esta opción, una ejecución fallida deja ese archivo como estaba</translation>
    </message>
    <message>
        <source>Calculation (two solve the third; one alone is converted, or estimated):</source>
        <translation>Cálculo (con dos valores se calcula el tercero; uno solo se convierte o se estima):</translation>
    </message>
    <message>
        <source>Precision of the computed numbers:</source>
        <translation>Precisión de los números calculados:</translation>
    </message>
    <message>
        <source>Estimate of the electrical input (any of these asks for it):</source>
        <translation>Estimación del consumo eléctrico (cualquiera de estas opciones la solicita):</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>A batch of motors, one a row:</source>
        <translation>Lote de motores, uno por fila:</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <extracomment>%1 an example of the option, as typed</extracomment>
        <translation>p. ej. %1</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>Done</source>
        <extracomment>50 dialog units wide.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Freeware License</source>
        <translation>Licencia freeware</translation>
    </message>
    <message>
        <source>The English text of this agreement is the one that binds.</source>
        <extracomment>Shown above the licence agreement, which stays in English.</extracomment>
        <translation>Solo el texto en inglés de este contrato es vinculante.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <extracomment>%1 and %2 are the fewest and the most decimal places.</extracomment>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <extracomment>The caption of the file dialog that saves the estimate.</extracomment>
        <translation>Guardar tabla como</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <extracomment>The file types of that dialog; keep each pattern in parentheses as it is.</extracomment>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Unable to save the table to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede guardar la tabla en &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Unable to launch PDF viewer.</source>
        <translation>No se puede abrir el visor de PDF.</translation>
    </message>
    <message>
        <source>Cannot launch browser and cannot continue! </source>
        <translation>¡No se puede abrir el navegador ni continuar! </translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Introduzca como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>PrecisionDialog</name>
    <message>
        <source>Precision Options</source>
        <extracomment>94 dialog units wide.</extracomment>
        <translation>Opciones de precisión</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Scientific</source>
        <extracomment>44 dialog units wide.</extracomment>
        <translation>Científica</translation>
    </message>
    <message>
        <source>Fixed</source>
        <extracomment>33 dialog units wide.</extracomment>
        <translation>Fija</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Comma Seperators</source>
        <extracomment>79 dialog units wide.</extracomment>
        <translation>Separadores</translation>
    </message>
    <message>
        <source>(1000&apos;s)</source>
        <extracomment>Second line of the check box above: separators between thousands. 35 dialog units wide.</extracomment>
        <translation>de miles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Set Precision</source>
        <translation>Ajustar precisión</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: %1 could not be loaded (%2).</source>
        <extracomment>%1 is the module&apos;s file, %2 the system&apos;s reason, such as &quot;the file is missing&quot;.</extracomment>
        <translation>No se puede imprimir: no se pudo cargar %1 (%2).</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>falta el archivo</translation>
    </message>
    <message>
        <source>AttachMemory error</source>
        <extracomment>A picture of the report could not be read from memory.</extracomment>
        <translation>Error de AttachMemory</translation>
    </message>
    <message>
        <source>Read error</source>
        <extracomment>A picture of the report could not be read.</extracomment>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>write error</source>
        <extracomment>A picture of the report could not be written.</extracomment>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>Vorn Plus Printout</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue; the program&apos;s name stays.</extracomment>
        <translation>Impresión de Vorn Plus</translation>
    </message>
    <message>
        <source>Printer wouldn&apos;t initalize</source>
        <translation>No se pudo inicializar la impresora</translation>
    </message>
    <message>
        <source>Could not start page</source>
        <translation>No se pudo iniciar la página</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date: </source>
        <extracomment>Before the date the report is printed; keep the space at the end.</extracomment>
        <translation>Fecha: </translation>
    </message>
    <message>
        <source>SPEED:</source>
        <extracomment>Heading of the report&apos;s speed column, in capitals.</extracomment>
        <translation>VELOCIDAD:</translation>
    </message>
    <message>
        <source>TORQUE:</source>
        <extracomment>Heading of the report&apos;s torque column, in capitals.</extracomment>
        <translation>PAR:</translation>
    </message>
    <message>
        <source>POWER:</source>
        <extracomment>Heading of the report&apos;s power column, in capitals.</extracomment>
        <translation>POTENCIA:</translation>
    </message>
    <message>
        <source>DC,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>Corriente continua,   %1 voltios,   factor de potencia %2</translation>
    </message>
    <message>
        <source>Single phase,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>Monofásico,   %1 voltios,   factor de potencia %2</translation>
    </message>
    <message>
        <source>Three phase,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>Trifásico,   %1 voltios,   factor de potencia %2</translation>
    </message>
    <message>
        <source>Efficiency(%)</source>
        <extracomment>Title of the estimate table&apos;s first column.</extracomment>
        <translation>Rendimiento (%)</translation>
    </message>
    <message>
        <source>Current(Amps)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>Corriente (A)</translation>
    </message>
    <message>
        <source>Input Power(Watts)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>Pot. absorbida (W)</translation>
    </message>
    <message>
        <source>Loss(Watts)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>Pérdidas (W)</translation>
    </message>
    <message>
        <source>Cost($/Yr)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>Coste ($/año)</translation>
    </message>
    <message>
        <source>Annual Operating Cost:</source>
        <translation>Coste anual de energía:</translation>
    </message>
    <message>
        <source>Estimation of Electrical Inputs and Losses:</source>
        <translation>Estimación de consumo eléc. y pérdidas:</translation>
    </message>
    <message>
        <source>Hr/Day: %1    Day/Wk: %2    Wk/Yr: %3</source>
        <extracomment>The schedule: %1 hours a day, %2 days a week, %3 weeks a year.</extracomment>
        <translation>h/día: %1  días/sem.: %2  sem./año: %3</translation>
    </message>
    <message>
        <source>Total Hr/Yr: %1     $/kWh: %2</source>
        <extracomment>%1 is the hours a year, %2 the price of a kWh in dollars.</extracomment>
        <translation>Total h/año: %1     $/kWh: %2</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>The report&apos;s footer. %1 is the year, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2. Reservados todos los derechos.</translation>
    </message>
    <message>
        <source>%m/%d/%y</source>
        <extracomment>The report&apos;s date, in the form strftime reads: %d the day, %m the month, %y the year in two digits, %Y in four. Write the usual short date of your language in numbers, such as &quot;%d.%m.%y&quot; or &quot;%Y/%m/%d&quot;.</extracomment>
        <translation>%d/%m/%y</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>cannot start the window program %1: %2</source>
        <extracomment>%1 the window program&apos;s name, %2 the system&apos;s words for the error</extracomment>
        <translation>no se puede iniciar la aplicación gráfica %1: %2</translation>
    </message>
    <message>
        <source>cannot find where vorn.com lies: %2</source>
        <extracomment>%2 the system&apos;s words for the error</extracomment>
        <translation>no se encuentra la ubicación de vorn.com: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>the window program that cannot be started: %1 its path, %2 the system&apos;s words for the error</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>found no display for the calculator window; &apos;vorn --help&apos; shows what works without one</source>
        <extracomment>Said on the terminal when the window is asked for and no display can be opened.</extracomment>
        <translation>no se encontró ninguna pantalla para la ventana de la calculadora; &apos;vorn --help&apos; muestra lo que funciona sin ella</translation>
    </message>
    <message>
        <source>Help opened nothing.</source>
        <extracomment>Said on the terminal by --find-manual when pressing Help opened no file and showed no message.</extracomment>
        <translation>La Ayuda no abrió nada.</translation>
    </message>
</context>
<context>
    <name>TitleNotesDialog</name>
    <message>
        <source>Title:</source>
        <extracomment>17 dialog units wide.</extracomment>
        <translation>Tít.:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <extracomment>22 dialog units wide.</extracomment>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>45 dialog units wide.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>45 dialog units wide.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Title and Notes</source>
        <translation>Título y notas</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>revolutions per minute</source>
        <translation>revoluciones por minuto</translation>
    </message>
    <message>
        <source>radians per second</source>
        <translation>radianes por segundo</translation>
    </message>
    <message>
        <source>ounce(force)-inch</source>
        <translation>onza(fuerza)-pulgada</translation>
    </message>
    <message>
        <source>pound(force)-inch</source>
        <translation>libra(fuerza)-pulgada</translation>
    </message>
    <message>
        <source>pound(force)-foot</source>
        <translation>libra(fuerza)-pie</translation>
    </message>
    <message>
        <source>gram(force)-centimeter</source>
        <translation>gramo(fuerza)-centímetro</translation>
    </message>
    <message>
        <source>kilogram(force)-centimeter</source>
        <translation>kilogramo(fuerza)-centímetro</translation>
    </message>
    <message>
        <source>dyne-centimeter</source>
        <translation>dina-centímetro</translation>
    </message>
    <message>
        <source>milli newton-meter</source>
        <translation>milinewton-metro</translation>
    </message>
    <message>
        <source>newton-centimeter</source>
        <translation>newton-centímetro</translation>
    </message>
    <message>
        <source>newton-meter</source>
        <translation>newton-metro</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>vatios</translation>
    </message>
    <message>
        <source>kilowatts</source>
        <translation>kilovatios</translation>
    </message>
    <message>
        <source>horsepower(international)</source>
        <translation>caballo de potencia (internacional)</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>option %1 takes no value</source>
        <extracomment>%1 the option as typed, in quotes: &apos;vorn --use-settings=yes&apos;</extracomment>
        <translation>la opción %1 no admite ningún valor</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <extracomment>%1 the option as typed, in quotes</extracomment>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>option %1 is given more than once</source>
        <extracomment>%1 the option, in quotes</extracomment>
        <translation>la opción %1 aparece más de una vez</translation>
    </message>
    <message>
        <source>option %1 does not go with the calculator&apos;s options</source>
        <extracomment>%1 &apos;--find-manual&apos;; the calculator&apos;s options are --speed, --torque, ...</extracomment>
        <translation>la opción %1 no se puede combinar con las opciones de la calculadora</translation>
    </message>
    <message>
        <source>&apos;vorn --help&apos; lists the options</source>
        <extracomment>ends a line about a mistake on the command line; &apos;vorn --help&apos; stays</extracomment>
        <translation>&apos;vorn --help&apos; muestra la lista de opciones</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>a mistake on the command line: %1 what is wrong, %2 where the options are listed</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 the option as typed, in quotes</extracomment>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 the argument as typed, in quotes</extracomment>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>%1: %2 is not %3 or %4</source>
        <extracomment>%1 the option, %2 the value as typed in quotes, %3 and %4 keywords that stay English</extracomment>
        <translation>%1: %2 no es %3 ni %4</translation>
    </message>
    <message>
        <source>%1: %2 is not %3, %4 or %5</source>
        <extracomment>%1 the option, %2 the value as typed in quotes, %3 to %5 keywords that stay English</extracomment>
        <translation>%1: %2 no es %3, %4 ni %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 an option (--speed) or &quot;the settings&apos; value for --rate&quot;, %2 what is wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: must not be 0</source>
        <extracomment>%1 the option (--voltage) or &quot;the settings&apos; value for --voltage&quot;</extracomment>
        <translation>%1: no debe ser 0</translation>
    </message>
    <message>
        <source>--efficiency: %1 is not a percentage above 0 and at most 100</source>
        <extracomment>%1 the value as typed, in quotes</extracomment>
        <translation>--efficiency: %1 no es un porcentaje mayor que 0 y como máximo 100</translation>
    </message>
    <message>
        <source>the settings&apos; value for %1</source>
        <extracomment>stands where an option&apos;s name would in a mistake: &quot;%1: must not be 0&quot;; %1 the option</extracomment>
        <translation>el valor de la configuración para %1</translation>
    </message>
    <message>
        <source>--output: no file name</source>
        <translation>--output: falta el nombre del archivo</translation>
    </message>
    <message>
        <source>--report: %1 does not end in .pdf</source>
        <extracomment>%1 the file&apos;s name as typed, in quotes</extracomment>
        <translation>--report: %1 no termina en .pdf</translation>
    </message>
    <message>
        <source>--places: %1 is not a whole number from 0 to 10</source>
        <extracomment>%1 the value as typed, in quotes</extracomment>
        <translation>--places: %1 no es un número entero de 0 a 10</translation>
    </message>
    <message>
        <source>--report makes the report of one calculation, not of --batch</source>
        <translation>--report crea el informe de un solo cálculo, no de --batch</translation>
    </message>
    <message>
        <source>--title and --notes belong to one calculation, not to --batch</source>
        <translation>--title y --notes corresponden a un solo cálculo, no a --batch</translation>
    </message>
    <message>
        <source>--batch: no file name</source>
        <translation>--batch: falta el nombre del archivo</translation>
    </message>
    <message>
        <source>%1 belongs to one calculation; a batch takes the speed, torque and power from its columns</source>
        <extracomment>%1 the option: --speed, --torque or --power</extracomment>
        <translation>%1 corresponde a un solo cálculo; un lote toma la velocidad, el par y la potencia de sus columnas</translation>
    </message>
    <message>
        <source>nothing to calculate: give --speed, --torque or --power, or --batch</source>
        <translation>nada que calcular: indique --speed, --torque o --power, o bien --batch</translation>
    </message>
    <message>
        <source>give two of --speed, --torque and --power, not three</source>
        <translation>indique dos opciones entre --speed, --torque y --power, no las tres</translation>
    </message>
    <message>
        <source>the estimate needs --power, or two of --speed, --torque and --power</source>
        <translation>la estimación necesita --power, o dos opciones entre --speed, --torque y --power</translation>
    </message>
    <message>
        <source>--efficiency belongs to --batch; one calculation shows all 19 efficiencies</source>
        <translation>--efficiency corresponde a --batch; un solo cálculo muestra los 19 rendimientos</translation>
    </message>
    <message>
        <source>--skip-bad-rows belongs to --batch</source>
        <translation>--skip-bad-rows corresponde a --batch</translation>
    </message>
    <message>
        <source>the estimate needs --voltage</source>
        <translation>la estimación necesita --voltage</translation>
    </message>
    <message>
        <source>--power-factor: a DC supply has the power factor 1.0; give --supply 1ph or 3ph</source>
        <translation>--power-factor: una alimentación de corriente continua tiene factor de potencia 1.0; indique --supply 1ph o 3ph</translation>
    </message>
    <message>
        <source>the estimate on a %1 supply needs --power-factor</source>
        <extracomment>%1 the supply&apos;s name: 1 Ph AC, 3 Ph AC</extracomment>
        <translation>la estimación en %1 necesita --power-factor</translation>
    </message>
    <message>
        <source>the answer is beyond the range of numbers; give smaller values</source>
        <translation>la respuesta queda fuera del rango numérico; indique valores más pequeños</translation>
    </message>
    <message>
        <source>--output: %1 is the batch&apos;s standard input; write the answer to another file</source>
        <extracomment>%1 the file&apos;s name in quotes</extracomment>
        <translation>--output: %1 es la entrada estándar del lote; escriba la respuesta en otro archivo</translation>
    </message>
    <message>
        <source>--output: %1 is the file of --batch; write the answer to another file</source>
        <extracomment>%1 the file&apos;s name in quotes</extracomment>
        <translation>--output: %1 es el archivo de --batch; escriba la respuesta en otro archivo</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>%1 is not a number: the decimal point is &quot;.&quot;, and thousands separators are not read</source>
        <extracomment>%1 the text as typed, in quotes; the &quot;.&quot; stays</extracomment>
        <translation>%1 no es un número: el separador decimal es &quot;.&quot; y no se admiten separadores de miles</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 the text as typed, in quotes</extracomment>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>%1 is beyond the range of numbers</source>
        <extracomment>%1 a number as typed, in quotes, too large for the program</extracomment>
        <translation>%1 está fuera del rango numérico</translation>
    </message>
    <message>
        <source>%1 is not a speed unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the speed&apos;s unit symbols</extracomment>
        <translation>%1 no es una unidad de velocidad (%2)</translation>
    </message>
    <message>
        <source>%1 is not a torque unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the torque&apos;s unit symbols</extracomment>
        <translation>%1 no es una unidad de par (%2)</translation>
    </message>
    <message>
        <source>%1 is not a power unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the power&apos;s unit symbols</extracomment>
        <translation>%1 no es una unidad de potencia (%2)</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>sin valor</translation>
    </message>
    <message>
        <source>%1 does not start with a number</source>
        <extracomment>%1 the text as typed, in quotes</extracomment>
        <translation>%1 no empieza por un número</translation>
    </message>
</context>
<context>
    <name>VornDialog</name>
    <message>
        <source>&amp;Speed and Torque</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>&amp;Velocidad y par</translation>
    </message>
    <message>
        <source>Sp&amp;eed and Power</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>Velocidad y pot&amp;encia</translation>
    </message>
    <message>
        <source>&amp;Torque and Power</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>&amp;Par y potencia</translation>
    </message>
    <message>
        <source>&amp;Unit Conversion Only</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>Solo conv. &amp;unidades</translation>
    </message>
    <message>
        <source>Estimation Only</source>
        <extracomment>105 dialog units wide.</extracomment>
        <translation>Solo estimación</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>Borrar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>DC</source>
        <extracomment>The supply: direct current. 25 dialog units wide.</extracomment>
        <translation>CC</translation>
    </message>
    <message>
        <source>1 Ph AC</source>
        <extracomment>The supply: single-phase alternating current. 41 dialog units wide.</extracomment>
        <translation>Monof.</translation>
    </message>
    <message>
        <source>3 Ph AC</source>
        <extracomment>The supply: three-phase alternating current. 41 dialog units wide.</extracomment>
        <translation>Trif.</translation>
    </message>
    <message>
        <source>Torque Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>Unidades de par</translation>
    </message>
    <message>
        <source>Known Values</source>
        <extracomment>146 dialog units wide.</extracomment>
        <translation>Valores conocidos</translation>
    </message>
    <message>
        <source>Vorn Calculation</source>
        <extracomment>145 dialog units wide.</extracomment>
        <translation>Cálculo Vorn</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>Pot.</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>26 dialog units wide.</extracomment>
        <translation>Veloc.</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>27 dialog units wide.</extracomment>
        <translation>Par</translation>
    </message>
    <message>
        <source>Power Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>Unidades de potencia</translation>
    </message>
    <message>
        <source>Prec&amp;ision</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>Preci&amp;sión</translation>
    </message>
    <message>
        <source>Speed Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>Unidades de velocidad</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Voltage</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Note: Current is per phase, input power and loss are totals. </source>
        <extracomment>208 dialog units wide.</extracomment>
        <translation>Nota: corriente por fase; pot. absorbida y pérdidas totales. </translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Hr/Day</source>
        <extracomment>Short for hours per day. 24 dialog units wide.</extracomment>
        <translation>h/día</translation>
    </message>
    <message>
        <source>Day/Wk</source>
        <extracomment>Short for days per week. 26 dialog units wide.</extracomment>
        <translation>d/sem.</translation>
    </message>
    <message>
        <source>Wk/Yr</source>
        <extracomment>Short for weeks per year. 20 dialog units wide.</extracomment>
        <translation>sem/a</translation>
    </message>
    <message>
        <source>Hr/Yr</source>
        <extracomment>Short for hours per year. 18 dialog units wide.</extracomment>
        <translation>h/a</translation>
    </message>
    <message>
        <source>Electric Rate Info</source>
        <extracomment>Button that opens a web page with the local price of electricity. 61 dialog units wide.</extracomment>
        <translation>Precio del kWh</translation>
    </message>
    <message>
        <source>&amp;About Vorne...</source>
        <extracomment>The window&apos;s context menu.</extracomment>
        <translation>&amp;Acerca de Vorne...</translation>
    </message>
    <message>
        <source>&amp;License...</source>
        <extracomment>The window&apos;s context menu.</extracomment>
        <translation>&amp;Licencia...</translation>
    </message>
    <message>
        <source>Open Estimator&gt;&gt;&gt;
&lt;&lt;&lt; Close Estimator</source>
        <extracomment>The two faces of one button 91 dialog units wide, split at the line feed: it opens the estimator, then closes it. Keep the line feed.</extracomment>
        <translation>Abrir estimación&gt;&gt;&gt;
&lt;&lt;&lt; Cerrar estimación</translation>
    </message>
    <message>
        <source>PF</source>
        <extracomment>Short for power factor, beside its field: 11 dialog units wide.</extracomment>
        <translation>FP</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Factor de potencia</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>Factor de potencia</translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation>Horas al día</translation>
    </message>
    <message>
        <source>Days per week</source>
        <translation>Días por semana</translation>
    </message>
    <message>
        <source>Weeks per year</source>
        <translation>Semanas al año</translation>
    </message>
    <message>
        <source>Price per kWh ($)</source>
        <translation>Precio del kWh ($)</translation>
    </message>
    <message>
        <source>Hours per year</source>
        <translation>Horas de funcionamiento al año</translation>
    </message>
    <message>
        <source>Speed unit</source>
        <translation>Unidad de velocidad</translation>
    </message>
    <message>
        <source>Torque unit</source>
        <translation>Unidad de par</translation>
    </message>
    <message>
        <source>Power unit</source>
        <translation>Unidad de potencia</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Estimación</translation>
    </message>
    <message>
        <source>Annual Operating Cost</source>
        <translation>Coste anual de energía</translation>
    </message>
    <message>
        <source>Electrical Input</source>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>Current is per phase, input power and loss are totals.</source>
        <extracomment>What a screen reader says of the estimate list.</extracomment>
        <translation>La corriente es por fase; la potencia absorbida y las pérdidas son totales.</translation>
    </message>
    <message>
        <source>Speed in %1</source>
        <extracomment>What a screen reader says of a speed pane; %1 is the unit&apos;s symbol, as &quot;rpm&quot;.</extracomment>
        <translation>Velocidad en %1</translation>
    </message>
    <message>
        <source>Torque in %1</source>
        <extracomment>What a screen reader says of a torque pane; %1 is the unit&apos;s symbol, as &quot;oz-in&quot;.</extracomment>
        <translation>Par en %1</translation>
    </message>
    <message>
        <source>Power in %1</source>
        <extracomment>What a screen reader says of a power pane; %1 is the unit&apos;s symbol, as &quot;kW&quot;.</extracomment>
        <translation>Potencia en %1</translation>
    </message>
    <message>
        <source>%1 web site</source>
        <extracomment>What a screen reader says of the logo, a link; %1 is the maker&apos;s name.</extracomment>
        <translation>Sitio web de %1</translation>
    </message>
    <message>
        <source>User Manual, PDF Format</source>
        <translation>Manual de usuario, formato PDF</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>The Notes button&apos;s tooltip, first line; %1 is the report&apos;s title.</extracomment>
        <translation>Título: %1</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <extracomment>The Notes button&apos;s tooltip, second line; %1 is the report&apos;s notes.</extracomment>
        <translation>Notas: %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The Notes button&apos;s tooltip, in place of an empty title or notes.</extracomment>
        <translation>sin especificar</translation>
    </message>
</context>
</TS>
