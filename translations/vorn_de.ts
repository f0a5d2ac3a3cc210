<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Vorne Version 1.61</source>
        <extracomment>The program&apos;s name and version number stay as they are. 86 dialog units wide.</extracomment>
        <translation>Vorne Version 1.61</translation>
    </message>
    <message>
        <source>Submit your questions or comments to:</source>
        <extracomment>128 dialog units wide.</extracomment>
        <translation>Fragen und Anmerkungen bitte an:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>50 dialog units wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Vorn</source>
        <translation>Über Vorn</translation>
    </message>
    <message>
        <source>Copyright © 1998-2011 Halvern. All rights reserved.</source>
        <extracomment>The maker&apos;s name stays as it is. 212 dialog units wide.</extracomment>
        <translation>Copyright © 1998-2011 Halvern. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>By the Halvern team</source>
        <extracomment>The maker&apos;s name stays as it is. 85 dialog units wide.</extracomment>
        <translation>Vom Halvern-Team</translation>
    </message>
</context>
<context>
    <name>Answer</name>
    <message>
        <source>Current is per phase, input power and loss are totals.</source>
        <translation>Der Strom gilt je Phase, Leistungsaufnahme und Verluste sind Gesamtwerte.</translation>
    </message>
    <message>
        <source>not solved: the torque is 0</source>
        <extracomment>in the Note column beside the quantity that the answer could not solve</extracomment>
        <translation>nicht berechnet: das Drehmoment ist 0</translation>
    </message>
    <message>
        <source>not solved: the speed is 0</source>
        <extracomment>in the Note column beside the quantity that the answer could not solve</extracomment>
        <translation>nicht berechnet: die Drehzahl ist 0</translation>
    </message>
    <message>
        <source>given</source>
        <extracomment>in the Note column: the value was typed in</extracomment>
        <translation>gegeben</translation>
    </message>
    <message>
        <source>solved</source>
        <extracomment>in the Note column: the value was computed from the other two</extracomment>
        <translation>berechnet</translation>
    </message>
    <message>
        <source>%1 Hr/Day, %2 Day/Wk, %3 Wk/Yr: %4 Hr/Yr</source>
        <extracomment>%1 hours a day, %2 days a week, %3 weeks a year, %4 hours a year</extracomment>
        <translation>%1 h/Tag, %2 Tage/Wo., %3 Wo./Jahr: %4 h/Jahr</translation>
    </message>
    <message>
        <source>%1 Hr/Day, %2 Day/Wk, %3 Wk/Yr</source>
        <extracomment>%1 hours a day, %2 days a week, %3 weeks a year</extracomment>
        <translation>%1 h/Tag, %2 Tage/Wo., %3 Wo./Jahr</translation>
    </message>
    <message>
        <source>Supply</source>
        <extracomment>a label before the supply&apos;s name, voltage and power factor</extracomment>
        <translation>Versorgung</translation>
    </message>
    <message>
        <source>%1, %2 V, power factor %3</source>
        <extracomment>%1 the supply (DC, 1 Ph AC, 3 Ph AC), %2 the voltage, %3 the power factor</extracomment>
        <translation>%1, %2 V, Leistungsfaktor %3</translation>
    </message>
    <message>
        <source>Schedule</source>
        <extracomment>a label before the operating hours, days and weeks</extracomment>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>a label before the energy price</extracomment>
        <translation>Strompreis</translation>
    </message>
    <message>
        <source>%1 $/kWh</source>
        <extracomment>%1 the energy price in $ per kWh</extracomment>
        <translation>%1 $/kWh</translation>
    </message>
    <message>
        <source>No figures: %1</source>
        <extracomment>%1 why the estimate has no figures</extracomment>
        <translation>Keine Werte: %1</translation>
    </message>
    <message>
        <source>No costs: %1</source>
        <extracomment>%1 why the estimate has no costs</extracomment>
        <translation>Keine Kosten: %1</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>a label before the report&apos;s title as given</extracomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>a label before the report&apos;s notes as given</extracomment>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>the shaft speed, as a title in the answer and its tables</extracomment>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>the torque, as a title in the answer and its tables</extracomment>
        <translation>Drehmoment</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>the mechanical power, as a title in the answer and its tables</extracomment>
        <translation>Leistung</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>HALVERN MOTOR TOOLS • ENGINEERING SERIES • </source>
        <extracomment>Round the report&apos;s seal, in capitals; the maker&apos;s name stays.</extracomment>
        <translation>HALVERN MOTOR TOOLS • INGENIEURSERIE • </translation>
    </message>
    <message>
        <source>Speed, torque and power of electric motors — and the electrical input behind them</source>
        <extracomment>The report&apos;s banner, under the program&apos;s name.</extracomment>
        <translation>Drehzahl, Drehmoment und Leistung von Elektromotoren — und ihre Leistungsaufnahme</translation>
    </message>
    <message>
        <source>Version 1.61 · Motor sizing software</source>
        <extracomment>The report&apos;s badge; the version number stays.</extracomment>
        <translation>Version 1.61 · Motorauslegung</translation>
    </message>
    <message>
        <source>ENGINEERING SOFTWARE</source>
        <extracomment>Under the maker&apos;s name in the report&apos;s footer, in capitals.</extracomment>
        <translation>INGENIEURSOFTWARE</translation>
    </message>
    <message>
        <source>Known Values</source>
        <extracomment>A heading of the window, drawn as a picture 116 dialog units wide.</extracomment>
        <translation>Gegebene Werte</translation>
    </message>
    <message>
        <source>Vorn Calculation</source>
        <extracomment>A heading of the window, drawn as a picture 101 dialog units wide.</extracomment>
        <translation>Vorn-Berechnung</translation>
    </message>
    <message>
        <source>Speed Units</source>
        <extracomment>A heading of the window, drawn as a picture 103 dialog units wide.</extracomment>
        <translation>Drehzahleinheiten</translation>
    </message>
    <message>
        <source>Torque Units</source>
        <extracomment>A heading of the window, drawn as a picture 99 dialog units wide.</extracomment>
        <translation>Drehmomenteinh.</translation>
    </message>
    <message>
        <source>Power Units</source>
        <extracomment>A heading of the window, drawn as a picture 103 dialog units wide.</extracomment>
        <translation>Leistungseinheiten</translation>
    </message>
    <message>
        <source>Annual Operating Cost</source>
        <extracomment>A heading of the window, drawn as a picture 127 dialog units wide.</extracomment>
        <translation>Jährliche Energiekosten</translation>
    </message>
    <message>
        <source>Electrical Input</source>
        <extracomment>A heading of the window, drawn as a picture 84 dialog units wide.</extracomment>
        <translation>Versorgung</translation>
    </message>
    <message>
        <source>Click here to visit our web site »</source>
        <extracomment>Under the logo, drawn as a picture 132 dialog units wide; the logo is a link.</extracomment>
        <translation>Hier klicken für unsere Website »</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 the line&apos;s number in the file, %2 what is wrong on it</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>not a CSV text file: it holds NUL bytes; save it as &quot;CSV UTF-8&quot; and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; is the name of the spreadsheet&apos;s file type and stays</extracomment>
        <translation>keine CSV-Textdatei: sie enthält NUL-Bytes; als &quot;CSV UTF-8&quot; speichern und erneut versuchen</translation>
    </message>
    <message>
        <source>not a CSV text file: it holds bytes that are not UTF-8; save it as &quot;CSV UTF-8&quot; and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; is the name of the spreadsheet&apos;s file type and stays</extracomment>
        <translation>keine CSV-Textdatei: sie enthält Bytes, die kein UTF-8 sind; als &quot;CSV UTF-8&quot; speichern und erneut versuchen</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; save it as &quot;CSV UTF-8&quot; (or &quot;CSV&quot;) and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;CSV&quot; are the names of the spreadsheet&apos;s file types and stay</extracomment>
        <translation>die Datei ist UTF-16-Text; als &quot;CSV UTF-8&quot; (oder &quot;CSV&quot;) speichern und erneut versuchen</translation>
    </message>
    <message>
        <source>no heading: the first line names the columns (%1)</source>
        <extracomment>%1 the names of the columns, which stay English: name, speed, torque, ...</extracomment>
        <translation>keine Kopfzeile: die erste Zeile benennt die Spalten (%1)</translation>
    </message>
    <message>
        <source>the totals with this motor are beyond the range of numbers</source>
        <translation>die Summen mit diesem Motor liegen außerhalb des Zahlenbereichs</translation>
    </message>
    <message>
        <source>the heading %1 names no speed unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the speed&apos;s unit symbols</extracomment>
        <translation>der Spaltenkopf %1 nennt keine Drehzahleinheit (%2)</translation>
    </message>
    <message>
        <source>the heading %1 names no torque unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the torque&apos;s unit symbols</extracomment>
        <translation>der Spaltenkopf %1 nennt keine Drehmomenteinheit (%2)</translation>
    </message>
    <message>
        <source>the heading %1 names no power unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the power&apos;s unit symbols</extracomment>
        <translation>der Spaltenkopf %1 nennt keine Leistungseinheit (%2)</translation>
    </message>
    <message>
        <source>unknown column %1; the columns are %2</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the names of the columns, which stay English</extracomment>
        <translation>unbekannte Spalte %1; die Spalten sind %2</translation>
    </message>
    <message>
        <source>the column %1 is there twice</source>
        <extracomment>%1 a column&apos;s name in quotes</extracomment>
        <translation>die Spalte %1 kommt doppelt vor</translation>
    </message>
    <message>
        <source>the heading %1 names a unit where none belongs</source>
        <extracomment>%1 the heading&apos;s cell in quotes</extracomment>
        <translation>der Spaltenkopf %1 nennt eine Einheit, wo keine hingehört</translation>
    </message>
    <message>
        <source>the heading %1 names a unit other than %2</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the column&apos;s unit symbol in quotes</extracomment>
        <translation>der Spaltenkopf %1 nennt eine andere Einheit als %2</translation>
    </message>
    <message>
        <source>%1 has both &apos;.&apos; and &apos;,&apos;; write the number without a thousands separator</source>
        <extracomment>%1 the cell in quotes; &apos;.&apos; and &apos;,&apos; stay</extracomment>
        <translation>%1 enthält sowohl &apos;.&apos; als auch &apos;,&apos;; die Zahl ohne Tausendertrennzeichen schreiben</translation>
    </message>
    <message>
        <source>%1 has thousands separators; write the number without them</source>
        <extracomment>%1 the cell in quotes</extracomment>
        <translation>%1 enthält Tausendertrennzeichen; die Zahl ohne diese schreiben</translation>
    </message>
    <message>
        <source>%1 could be %2 or %3; write the number without a thousands separator</source>
        <extracomment>%1 the cell in quotes (&quot;1,500&quot;), %2 and %3 the two numbers it could be (1500, 1.500)</extracomment>
        <translation>%1 könnte %2 oder %3 sein; die Zahl ohne Tausendertrennzeichen schreiben</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a column&apos;s name as the file&apos;s heading has it (voltage, power_factor), %2 what is wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (the settings&apos; value for %2): %3</source>
        <extracomment>%1 a column&apos;s name (voltage, power_factor), %2 a supply (1 Ph AC), %3 what is wrong</extracomment>
        <translation>%1 (Wert aus den Einstellungen für %2): %3</translation>
    </message>
    <message>
        <source>more cells than the heading has columns</source>
        <translation>mehr Zellen, als die Kopfzeile Spalten hat</translation>
    </message>
    <message>
        <source>its figures are beyond the range of numbers</source>
        <extracomment>a row&apos;s motor gives figures too large for the program</extracomment>
        <translation>die Werte dieses Motors liegen außerhalb des Zahlenbereichs</translation>
    </message>
    <message>
        <source>give two of speed, torque and power, not three</source>
        <translation>zwei von Drehzahl, Drehmoment und Leistung angeben, nicht drei</translation>
    </message>
    <message>
        <source>no speed, torque or power</source>
        <translation>weder Drehzahl noch Drehmoment noch Leistung</translation>
    </message>
    <message>
        <source>the estimate needs the power, or two of speed, torque and power</source>
        <translation>die Abschätzung benötigt die Leistung oder zwei von Drehzahl, Drehmoment und Leistung</translation>
    </message>
    <message>
        <source>the speed is 0</source>
        <translation>die Drehzahl ist 0</translation>
    </message>
    <message>
        <source>the torque is 0</source>
        <translation>das Drehmoment ist 0</translation>
    </message>
    <message>
        <source>the power is 0</source>
        <translation>die Leistung ist 0</translation>
    </message>
    <message>
        <source>supply: %1 is not a supply (dc, 1ph, 3ph)</source>
        <extracomment>%1 the cell as written, in quotes; &quot;supply&quot; is the column&apos;s name, dc, 1ph, 3ph are words a file holds</extracomment>
        <translation>supply: %1 ist keine Versorgung (dc, 1ph, 3ph)</translation>
    </message>
    <message>
        <source>no voltage: give a voltage column or --voltage</source>
        <extracomment>&quot;voltage&quot; in &quot;a voltage column&quot; is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>keine Versorgungsspannung: eine Spalte voltage oder --voltage angeben</translation>
    </message>
    <message>
        <source>must not be 0</source>
        <translation>darf nicht 0 sein</translation>
    </message>
    <message>
        <source>power_factor: a DC supply has the power factor 1.0</source>
        <extracomment>power_factor is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>power_factor: bei Gleichstrom ist der Leistungsfaktor 1.0</translation>
    </message>
    <message>
        <source>no power factor: give a power_factor column or --power-factor</source>
        <extracomment>power_factor is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>kein Leistungsfaktor: eine Spalte power_factor oder --power-factor angeben</translation>
    </message>
    <message>
        <source>no efficiency: give an efficiency column or --efficiency</source>
        <extracomment>&quot;efficiency&quot; in &quot;an efficiency column&quot; is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>kein Wirkungsgrad: eine Spalte efficiency oder --efficiency angeben</translation>
    </message>
    <message>
        <source>efficiency: %1 is not a percentage above 0 and at most 100</source>
        <extracomment>%1 the cell as written, in quotes; &quot;efficiency&quot; is the column&apos;s name</extracomment>
        <translation>efficiency: %1 ist kein Prozentwert größer als 0 und höchstens 100</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column title of the batch answer, above the motors&apos; names</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>in the batch answer&apos;s Name column, on the line of the totals</extracomment>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>a column title of the batch answer, above the quantity that each row solved</extracomment>
        <translation>Berechnet</translation>
    </message>
    <message>
        <source>Energy (kWh/yr)</source>
        <extracomment>a column title of the batch answer: the yearly energy in kWh; &quot;kWh&quot; stays</extracomment>
        <translation>Energie (kWh/Jahr)</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a column title of the batch answer, above why a motor has no cost</extracomment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>speed</source>
        <extracomment>in the batch answer&apos;s Solved column: the speed was solved</extracomment>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>torque</source>
        <extracomment>in the batch answer&apos;s Solved column: the torque was solved</extracomment>
        <translation>Drehmoment</translation>
    </message>
    <message>
        <source>power</source>
        <extracomment>in the batch answer&apos;s Solved column: the power was solved</extracomment>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a column title of the batch answer: %1 Speed, Torque or Power, %2 a unit symbol</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>costs of %1 of %2 motors</source>
        <extracomment>the batch answer&apos;s totals line: the cost is the sum of %1 motors&apos; costs of %2 motors</extracomment>
        <translation>Kosten von %1 der %2 Motoren</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>Text nach dem schließenden Anführungszeichen eines Feldes</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&amp;Speed and Torque</source>
        <extracomment>a mode: two of speed, torque and power known, the third solved</extracomment>
        <translation>Dreh&amp;zahl/Drehmoment</translation>
    </message>
    <message>
        <source>Speed and Torque</source>
        <translation>Drehzahl und Drehmoment</translation>
    </message>
    <message>
        <source>Sp&amp;eed and Power</source>
        <translation>Drehzahl/Lei&amp;stung</translation>
    </message>
    <message>
        <source>Speed and Power</source>
        <translation>Drehzahl und Leistung</translation>
    </message>
    <message>
        <source>&amp;Torque and Power</source>
        <translation>Drehmomen&amp;t/Leistung</translation>
    </message>
    <message>
        <source>Torque and Power</source>
        <translation>Drehmoment und Leistung</translation>
    </message>
    <message>
        <source>&amp;Unit Conversion Only</source>
        <extracomment>a mode: one quantity converted into every unit, no estimate</extracomment>
        <translation>Nur Einh. &amp;umrechnen</translation>
    </message>
    <message>
        <source>Unit Conversion Only</source>
        <translation>Nur Einheiten umrechnen</translation>
    </message>
    <message>
        <source>Estimation Only</source>
        <extracomment>a mode: the electrical input estimated from the power alone</extracomment>
        <translation>Nur Abschätzung</translation>
    </message>
    <message>
        <source>DC</source>
        <extracomment>a supply: direct current</extracomment>
        <translation>Gleichstrom</translation>
    </message>
    <message>
        <source>1 Ph AC</source>
        <extracomment>a supply: single-phase alternating current</extracomment>
        <translation>Einphasen-Wechselstrom</translation>
    </message>
    <message>
        <source>3 Ph AC</source>
        <extracomment>a supply: three-phase alternating current</extracomment>
        <translation>Drehstrom</translation>
    </message>
    <message>
        <source>Hr/Day</source>
        <extracomment>hours a day, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>h/Tag</translation>
    </message>
    <message>
        <source>Day/Wk</source>
        <extracomment>days a week, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>Tage/Wo.</translation>
    </message>
    <message>
        <source>Wk/Yr</source>
        <extracomment>weeks a year, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>Wo./Jahr</translation>
    </message>
    <message>
        <source>**ERROR**</source>
        <extracomment>in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>**FEHLER**</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <extracomment>in a row of the estimate list&apos;s cost column, between &quot;Hr/Day&quot; and &quot;24&quot; (about 12 characters)</extracomment>
        <translation>größer als</translation>
    </message>
    <message>
        <source>Power Factor can not be larger than 1.0</source>
        <extracomment>a message box when a power factor above 1 is typed</extracomment>
        <translation>Der Leistungsfaktor darf nicht größer als 1.0 sein</translation>
    </message>
    <message>
        <source>Infinity</source>
        <extracomment>a value beyond the largest number, shown in a field</extracomment>
        <translation>Unendlich</translation>
    </message>
    <message>
        <source>-Infinity</source>
        <extracomment>a value below the smallest number, shown in a field</extracomment>
        <translation>-Unendlich</translation>
    </message>
    <message>
        <source>Undefined</source>
        <extracomment>a value that is no number (zero divided by zero), shown in a field</extracomment>
        <translation>Undefiniert</translation>
    </message>
</context>
<context>
    <name>Estimate</name>
    <message>
        <source>Unit Conversion Only makes no estimate</source>
        <extracomment>why the estimate has no figures; Unit Conversion Only is the mode&apos;s name</extracomment>
        <translation>Nur Einheiten umrechnen: keine Abschätzung</translation>
    </message>
    <message>
        <source>the voltage is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>die Spannung ist 0</translation>
    </message>
    <message>
        <source>the power factor is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>der Leistungsfaktor ist 0</translation>
    </message>
    <message>
        <source>the speed is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>die Drehzahl ist 0</translation>
    </message>
    <message>
        <source>the torque is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>das Drehmoment ist 0</translation>
    </message>
    <message>
        <source>the power is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>die Leistung ist 0</translation>
    </message>
    <message>
        <source>Hr/Day Greater Than 24</source>
        <extracomment>why there is no cost: the hours a day are more than 24; Hr/Day as on the window</extracomment>
        <translation>h/Tag größer als 24</translation>
    </message>
    <message>
        <source>Day/Wk Greater Than 7</source>
        <extracomment>why there is no cost: the days a week are more than 7; Day/Wk as on the window</extracomment>
        <translation>Tage/Wo. größer als 7</translation>
    </message>
    <message>
        <source>Wk/Yr Greater Than 53</source>
        <extracomment>why there is no cost: the weeks a year are more than 53; Wk/Yr as on the window</extracomment>
        <translation>Wo./Jahr größer als 53</translation>
    </message>
    <message>
        <source>Hr/Day, Day/Wk and Wk/Yr must be above 0</source>
        <extracomment>why there is no cost; Hr/Day, Day/Wk and Wk/Yr as on the window</extracomment>
        <translation>h/Tag, Tage/Wo. und Wo./Jahr müssen größer als 0 sein</translation>
    </message>
    <message>
        <source>$/kWh must be above 0</source>
        <extracomment>why there is no cost: the energy price is not above 0</extracomment>
        <translation>$/kWh muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Eff (%)</source>
        <extracomment>a column title of the estimate list, about 9 characters wide: the efficiency in percent</extracomment>
        <translation>η (%)</translation>
    </message>
    <message>
        <source>Current (Amps)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the supply current in amperes</extracomment>
        <translation>Strom (A)</translation>
    </message>
    <message>
        <source>Power In (Watts)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the input power in watts</extracomment>
        <translation>Leistungsaufn. (W)</translation>
    </message>
    <message>
        <source>Loss (Watts)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the loss in watts</extracomment>
        <translation>Verluste (W)</translation>
    </message>
    <message>
        <source>Cost ($/yr)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the yearly energy cost</extracomment>
        <translation>Kosten ($/Jahr)</translation>
    </message>
</context>
<context>
    <name>EstimateList</name>
    <message>
        <source>Copy Table</source>
        <extracomment>The estimate list&apos;s context menu: copies the whole table.</extracomment>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Save Table As…</source>
        <extracomment>The estimate list&apos;s context menu: writes the table to a CSV file.</extracomment>
        <translation>Tabelle speichern unter…</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Copy</source>
        <extracomment>The context menu of a computed value: copies the value as shown.</extracomment>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s name in quotes, %2 the system&apos;s words for the error</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 the file&apos;s name in quotes, %2 the system&apos;s words for the error</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot make the report %1 without graphics</source>
        <extracomment>%1 the PDF file&apos;s name in quotes</extracomment>
        <translation>der Bericht %1 kann ohne Grafik nicht erstellt werden</translation>
    </message>
    <message>
        <source>cannot make the report %1: %2</source>
        <extracomment>%1 the PDF file&apos;s name in quotes, %2 what went wrong</extracomment>
        <translation>der Bericht %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>no PDF</source>
        <translation>kein PDF</translation>
    </message>
    <message>
        <source>%1 is left as it was</source>
        <extracomment>%1 the --output file&apos;s name in quotes</extracomment>
        <translation>%1 bleibt unverändert</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>names the batch&apos;s input in its errors: &quot;standard input: line 3: ...&quot;</extracomment>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>die Standardeingabe kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the batch file&apos;s name (or &quot;standard input&quot;), %2 what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is left as it was; --skip-bad-rows writes the good rows to it</source>
        <extracomment>%1 the --output file&apos;s name in quotes</extracomment>
        <translation>%1 bleibt unverändert; --skip-bad-rows schreibt die fehlerfreien Zeilen hinein</translation>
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
        <translation>Aufruf: vorn [OPTION]...</translation>
    </message>
    <message>
        <source>Solves the shaft speed, torque or power of an electric motor and estimates
its electrical input. Without an option, it opens the calculator window;
the options answer on the terminal and open no window.</source>
        <extracomment>lines of at most 79 characters (columns of a terminal)</extracomment>
        <translation>Berechnet Drehzahl, Drehmoment oder Leistung eines Elektromotors und schätzt
seine Strom- und Leistungsaufnahme ab. Ohne Option öffnet sich das
Rechnerfenster; mit Optionen antwortet das Programm im Terminal, ohne Fenster.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the name and version and exit</source>
        <translation>Name und Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>show where Help finds the user manual and exit</source>
        <translation>anzeigen, wo die Hilfe das Benutzerhandbuch findet, und beenden</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file or a row of a batch failed, 2 bad usage.</source>
        <extracomment>the program&apos;s exit statuses, 0, 1 and 2, and what each means</extracomment>
        <translation>Exit-Status: 0 fertig, 1 Fehler bei Datei oder Stapelzeile, 2 falscher Aufruf.</translation>
    </message>
    <message>
        <source>VALUE[UNIT]</source>
        <extracomment>the value&apos;s name in &quot;--speed VALUE[UNIT]&quot;: a number, a unit symbol after it or not</extracomment>
        <translation>WERT[EINHEIT]</translation>
    </message>
    <message>
        <source>shaft speed in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>Drehzahl in %1; %2 ohne Einheit</translation>
    </message>
    <message>
        <source>torque in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>Drehmoment in %1; %2 ohne Einheit</translation>
    </message>
    <message>
        <source>mechanical power in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>mechanische Leistung in %1; %2 ohne Einheit</translation>
    </message>
    <message>
        <source>notation of the computed numbers (%1)</source>
        <extracomment>%1 the default notation, a keyword that stays English</extracomment>
        <translation>Darstellung der berechneten Zahlen (%1)</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>N: the value&apos;s name in &quot;--places N&quot;, a whole number</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>decimal places of scientific and fixed, 0 to 10 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>Nachkommastellen bei scientific und fixed, 0 bis 10 (%1)</translation>
    </message>
    <message>
        <source>thousands separators in fixed notation (%1)</source>
        <extracomment>%1 the default, &quot;on&quot; or &quot;off&quot;, keywords that stay English</extracomment>
        <translation>Tausendertrennzeichen bei der Darstellung fixed (%1)</translation>
    </message>
    <message>
        <source>precision, supply and schedule as the window keeps them, instead of its first start; the settings file is only read</source>
        <translation>Genauigkeit, Versorgung und Betriebszeit so, wie das Fenster sie gespeichert hat, statt wie bei seinem ersten Start; die Einstellungsdatei wird nur gelesen</translation>
    </message>
    <message>
        <source>DC, single-phase or three-phase supply (%1)</source>
        <extracomment>%1 the default supply, a keyword that stays English</extracomment>
        <translation>Versorgung mit Gleichstrom, Einphasen-Wechselstrom oder Drehstrom (%1)</translation>
    </message>
    <message>
        <source>VOLTS</source>
        <extracomment>the value&apos;s name in &quot;--voltage VOLTS&quot;</extracomment>
        <translation>VOLT</translation>
    </message>
    <message>
        <source>supply voltage; needed by the estimate</source>
        <translation>Versorgungsspannung; für die Abschätzung nötig</translation>
    </message>
    <message>
        <source>PF</source>
        <extracomment>the value&apos;s name in &quot;--power-factor PF&quot;: the power factor</extracomment>
        <translation>FAKTOR</translation>
    </message>
    <message>
        <source>power factor of an AC supply, -1 to 1, not 0</source>
        <translation>Leistungsfaktor bei Wechsel- oder Drehstrom, -1 bis 1, nicht 0</translation>
    </message>
    <message>
        <source>HOURS</source>
        <extracomment>HOURS: the value&apos;s name in &quot;--hours-per-day HOURS&quot;</extracomment>
        <translation>STUNDEN</translation>
    </message>
    <message>
        <source>operating hours a day, at most 24 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>Betriebsstunden pro Tag, höchstens 24 (%1)</translation>
    </message>
    <message>
        <source>DAYS</source>
        <extracomment>DAYS: the value&apos;s name in &quot;--days-per-week DAYS&quot;</extracomment>
        <translation>TAGE</translation>
    </message>
    <message>
        <source>operating days a week, at most 7 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>Betriebstage pro Woche, höchstens 7 (%1)</translation>
    </message>
    <message>
        <source>WEEKS</source>
        <extracomment>WEEKS: the value&apos;s name in &quot;--weeks-per-year WEEKS&quot;</extracomment>
        <translation>WOCHEN</translation>
    </message>
    <message>
        <source>operating weeks a year, at most 53 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>Betriebswochen pro Jahr, höchstens 53 (%1)</translation>
    </message>
    <message>
        <source>DOLLARS</source>
        <extracomment>DOLLARS: the value&apos;s name in &quot;--rate DOLLARS&quot;</extracomment>
        <translation>DOLLAR</translation>
    </message>
    <message>
        <source>energy price in $ per kWh (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>Strompreis in $ pro kWh (%1)</translation>
    </message>
    <message>
        <source>form of the answer (text)</source>
        <extracomment>&quot;text&quot; is a keyword that stays English</extracomment>
        <translation>Format des Ergebnisses (text)</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>FILE is the value&apos;s name of --output, translated the same in both places</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>write the answer to FILE, replaced whole, instead of standard output; a run that fails leaves FILE as it was</source>
        <translation>das Ergebnis statt auf die Standardausgabe in DATEI schreiben, die dabei ganz ersetzt wird; ein fehlgeschlagener Lauf lässt DATEI unverändert</translation>
    </message>
    <message>
        <source>FILE.pdf</source>
        <extracomment>the value&apos;s name in &quot;--report FILE.pdf&quot;; &quot;.pdf&quot; stays</extracomment>
        <translation>DATEI.pdf</translation>
    </message>
    <message>
        <source>write the one-page report that Print makes, as a PDF file</source>
        <translation>den einseitigen Bericht wie beim Drucken als PDF-Datei schreiben</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>TEXT: the value&apos;s name in &quot;--title TEXT&quot;</extracomment>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>title of the report and of the CSV file</source>
        <translation>Titel des Berichts und der CSV-Datei</translation>
    </message>
    <message>
        <source>notes of the report and of the CSV file</source>
        <translation>Notizen des Berichts und der CSV-Datei</translation>
    </message>
    <message>
        <source>FILE.csv|-</source>
        <extracomment>the value&apos;s name in &quot;--batch FILE.csv|-&quot;; &quot;.csv&quot; and &quot;|-&quot; stay</extracomment>
        <translation>DATEI.csv|-</translation>
    </message>
    <message>
        <source>estimate every motor of a CSV file, or of standard input (-)</source>
        <translation>jeden Motor einer CSV-Datei oder der Standardeingabe (-) abschätzen</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <extracomment>PERCENT: the value&apos;s name in &quot;--efficiency PERCENT&quot;</extracomment>
        <translation>PROZENT</translation>
    </message>
    <message>
        <source>efficiency of the motors whose row names none</source>
        <translation>Wirkungsgrad der Motoren, deren Zeile keinen angibt</translation>
    </message>
    <message>
        <source>write the good rows to --output although rows failed (the status is still 1); without it a failed run leaves that file as it was</source>
        <translation>die fehlerfreien Zeilen nach --output schreiben, auch wenn Zeilen fehlschlagen (der Status bleibt 1); ohne diese Option lässt ein fehlgeschlagener Lauf die Datei unverändert</translation>
    </message>
    <message>
        <source>Calculation (two solve the third; one alone is converted, or estimated):</source>
        <translation>Berechnung (zwei Größen ergeben die dritte; eine allein wird umgerechnet oder abgeschätzt):</translation>
    </message>
    <message>
        <source>Precision of the computed numbers:</source>
        <translation>Genauigkeit der berechneten Zahlen:</translation>
    </message>
    <message>
        <source>Estimate of the electrical input (any of these asks for it):</source>
        <translation>Abschätzung der Strom- und Leistungsaufnahme (jede dieser Optionen fordert sie an):</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>A batch of motors, one a row:</source>
        <translation>Stapelverarbeitung, ein Motor pro Zeile:</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <extracomment>%1 an example of the option, as typed</extracomment>
        <translation>z. B. %1</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>Done</source>
        <extracomment>50 dialog units wide.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Freeware License</source>
        <translation>Freeware-Lizenz</translation>
    </message>
    <message>
        <source>The English text of this agreement is the one that binds.</source>
        <extracomment>Shown above the licence agreement, which stays in English.</extracomment>
        <translation>Rechtsverbindlich ist allein der englische Text dieser Vereinbarung.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Enter an integer.</source>
        <translation>Geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <extracomment>%1 and %2 are the fewest and the most decimal places.</extracomment>
        <translation>Geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <extracomment>The caption of the file dialog that saves the estimate.</extracomment>
        <translation>Tabelle speichern unter</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <extracomment>The file types of that dialog; keep each pattern in parentheses as it is.</extracomment>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Unable to save the table to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Tabelle konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Unable to launch PDF viewer.</source>
        <translation>Der PDF-Viewer konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Cannot launch browser and cannot continue! </source>
        <translation>Der Browser kann nicht gestartet werden, Fortfahren nicht möglich! </translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>PrecisionDialog</name>
    <message>
        <source>Precision Options</source>
        <extracomment>94 dialog units wide.</extracomment>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Scientific</source>
        <extracomment>44 dialog units wide.</extracomment>
        <translation>Wiss.</translation>
    </message>
    <message>
        <source>Fixed</source>
        <extracomment>33 dialog units wide.</extracomment>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Comma Seperators</source>
        <extracomment>79 dialog units wide.</extracomment>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>(1000&apos;s)</source>
        <extracomment>Second line of the check box above: separators between thousands. 35 dialog units wide.</extracomment>
        <translation>(1000er)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Precision</source>
        <translation>Genauigkeit einstellen</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: %1 could not be loaded (%2).</source>
        <extracomment>%1 is the module&apos;s file, %2 the system&apos;s reason, such as &quot;the file is missing&quot;.</extracomment>
        <translation>Drucken ist nicht möglich: %1 konnte nicht geladen werden (%2).</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>AttachMemory error</source>
        <extracomment>A picture of the report could not be read from memory.</extracomment>
        <translation>AttachMemory-Fehler</translation>
    </message>
    <message>
        <source>Read error</source>
        <extracomment>A picture of the report could not be read.</extracomment>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>write error</source>
        <extracomment>A picture of the report could not be written.</extracomment>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Vorn Plus Printout</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue; the program&apos;s name stays.</extracomment>
        <translation>Vorn Plus – Ausdruck</translation>
    </message>
    <message>
        <source>Printer wouldn&apos;t initalize</source>
        <translation>Der Drucker konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>Could not start page</source>
        <translation>Die Seite konnte nicht begonnen werden</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date: </source>
        <extracomment>Before the date the report is printed; keep the space at the end.</extracomment>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>SPEED:</source>
        <extracomment>Heading of the report&apos;s speed column, in capitals.</extracomment>
        <translation>DREHZAHL:</translation>
    </message>
    <message>
        <source>TORQUE:</source>
        <extracomment>Heading of the report&apos;s torque column, in capitals.</extracomment>
        <translation>DREHMOMENT:</translation>
    </message>
    <message>
        <source>POWER:</source>
        <extracomment>Heading of the report&apos;s power column, in capitals.</extracomment>
        <translation>LEISTUNG:</translation>
    </message>
    <message>
        <source>DC,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>Gleichstrom,   %1 Volt,   Leistungsfaktor %2</translation>
    </message>
    <message>
        <source>Single phase,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>Einphasen-Wechselstrom,   %1 Volt,   Leistungsfaktor %2</translation>
    </message>
    <message>
        <source>Three phase,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>Drehstrom,   %1 Volt,   Leistungsfaktor %2</translation>
    </message>
    <message>
        <source>Efficiency(%)</source>
        <extracomment>Title of the estimate table&apos;s first column.</extracomment>
        <translation>Wirkungsgrad (%)</translation>
    </message>
    <message>
        <source>Current(Amps)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>Stromaufnahme (A)</translation>
    </message>
    <message>
        <source>Input Power(Watts)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>Leistungsaufn. (W)</translation>
    </message>
    <message>
        <source>Loss(Watts)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>Verlustleistung (W)</translation>
    </message>
    <message>
        <source>Cost($/Yr)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>Kosten ($/Jahr)</translation>
    </message>
    <message>
        <source>Annual Operating Cost:</source>
        <translation>Jährliche Energiekosten:</translation>
    </message>
    <message>
        <source>Estimation of Electrical Inputs and Losses:</source>
        <translation>Abschätzung: Eingangsgrößen u. Verluste</translation>
    </message>
    <message>
        <source>Hr/Day: %1    Day/Wk: %2    Wk/Yr: %3</source>
        <extracomment>The schedule: %1 hours a day, %2 days a week, %3 weeks a year.</extracomment>
        <translation>h/Tag: %1  Tage/Wo.: %2  Wo./Jahr: %3</translation>
    </message>
    <message>
        <source>Total Hr/Yr: %1     $/kWh: %2</source>
        <extracomment>%1 is the hours a year, %2 the price of a kWh in dollars.</extracomment>
        <translation>Gesamt h/Jahr: %1    $/kWh: %2</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>The report&apos;s footer. %1 is the year, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>%m/%d/%y</source>
        <extracomment>The report&apos;s date, in the form strftime reads: %d the day, %m the month, %y the year in two digits, %Y in four. Write the usual short date of your language in numbers, such as &quot;%d.%m.%y&quot; or &quot;%Y/%m/%d&quot;.</extracomment>
        <translation>%d.%m.%y</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>cannot start the window program %1: %2</source>
        <extracomment>%1 the window program&apos;s name, %2 the system&apos;s words for the error</extracomment>
        <translation>das Fensterprogramm %1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>cannot find where vorn.com lies: %2</source>
        <extracomment>%2 the system&apos;s words for the error</extracomment>
        <translation>der Speicherort von vorn.com ist nicht zu finden: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>the window program that cannot be started: %1 its path, %2 the system&apos;s words for the error</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>found no display for the calculator window; &apos;vorn --help&apos; shows what works without one</source>
        <extracomment>Said on the terminal when the window is asked for and no display can be opened.</extracomment>
        <translation>keine Anzeige für das Rechnerfenster gefunden; &apos;vorn --help&apos; zeigt, was ohne Anzeige geht</translation>
    </message>
    <message>
        <source>Help opened nothing.</source>
        <extracomment>Said on the terminal by --find-manual when pressing Help opened no file and showed no message.</extracomment>
        <translation>Die Hilfe hat nichts geöffnet.</translation>
    </message>
</context>
<context>
    <name>TitleNotesDialog</name>
    <message>
        <source>Title:</source>
        <extracomment>17 dialog units wide.</extracomment>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <extracomment>22 dialog units wide.</extracomment>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>45 dialog units wide.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>45 dialog units wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Title and Notes</source>
        <translation>Titel und Notizen</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>revolutions per minute</source>
        <translation>Umdrehungen pro Minute</translation>
    </message>
    <message>
        <source>radians per second</source>
        <translation>Radiant pro Sekunde</translation>
    </message>
    <message>
        <source>ounce(force)-inch</source>
        <translation>Unzenkraft-Zoll</translation>
    </message>
    <message>
        <source>pound(force)-inch</source>
        <translation>Pfundkraft-Zoll</translation>
    </message>
    <message>
        <source>pound(force)-foot</source>
        <translation>Pfundkraft-Fuß</translation>
    </message>
    <message>
        <source>gram(force)-centimeter</source>
        <translation>Grammkraft-Zentimeter</translation>
    </message>
    <message>
        <source>kilogram(force)-centimeter</source>
        <translation>Kilogrammkraft-Zentimeter</translation>
    </message>
    <message>
        <source>dyne-centimeter</source>
        <translation>Dyn-Zentimeter</translation>
    </message>
    <message>
        <source>milli newton-meter</source>
        <translation>Millinewtonmeter</translation>
    </message>
    <message>
        <source>newton-centimeter</source>
        <translation>Newtonzentimeter</translation>
    </message>
    <message>
        <source>newton-meter</source>
        <translation>Newtonmeter</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>Watt</translation>
    </message>
    <message>
        <source>kilowatts</source>
        <translation>Kilowatt</translation>
    </message>
    <message>
        <source>horsepower(international)</source>
        <translation>Horsepower (international)</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>option %1 takes no value</source>
        <extracomment>%1 the option as typed, in quotes: &apos;vorn --use-settings=yes&apos;</extracomment>
        <translation>Option %1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <extracomment>%1 the option as typed, in quotes</extracomment>
        <translation>Option %1 erwartet einen Wert</translation>
    </message>
    <message>
        <source>option %1 is given more than once</source>
        <extracomment>%1 the option, in quotes</extracomment>
        <translation>Option %1 ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>option %1 does not go with the calculator&apos;s options</source>
        <extracomment>%1 &apos;--find-manual&apos;; the calculator&apos;s options are --speed, --torque, ...</extracomment>
        <translation>Option %1 lässt sich nicht mit den Optionen des Rechners kombinieren</translation>
    </message>
    <message>
        <source>&apos;vorn --help&apos; lists the options</source>
        <extracomment>ends a line about a mistake on the command line; &apos;vorn --help&apos; stays</extracomment>
        <translation>&apos;vorn --help&apos; listet die Optionen auf</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>a mistake on the command line: %1 what is wrong, %2 where the options are listed</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 the option as typed, in quotes</extracomment>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 the argument as typed, in quotes</extracomment>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>%1: %2 is not %3 or %4</source>
        <extracomment>%1 the option, %2 the value as typed in quotes, %3 and %4 keywords that stay English</extracomment>
        <translation>%1: %2 ist weder %3 noch %4</translation>
    </message>
    <message>
        <source>%1: %2 is not %3, %4 or %5</source>
        <extracomment>%1 the option, %2 the value as typed in quotes, %3 to %5 keywords that stay English</extracomment>
        <translation>%1: %2 ist weder %3, %4 noch %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 an option (--speed) or &quot;the settings&apos; value for --rate&quot;, %2 what is wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: must not be 0</source>
        <extracomment>%1 the option (--voltage) or &quot;the settings&apos; value for --voltage&quot;</extracomment>
        <translation>%1: darf nicht 0 sein</translation>
    </message>
    <message>
        <source>--efficiency: %1 is not a percentage above 0 and at most 100</source>
        <extracomment>%1 the value as typed, in quotes</extracomment>
        <translation>--efficiency: %1 ist kein Prozentwert größer als 0 und höchstens 100</translation>
    </message>
    <message>
        <source>the settings&apos; value for %1</source>
        <extracomment>stands where an option&apos;s name would in a mistake: &quot;%1: must not be 0&quot;; %1 the option</extracomment>
        <translation>der Wert aus den Einstellungen für %1</translation>
    </message>
    <message>
        <source>--output: no file name</source>
        <translation>--output: kein Dateiname</translation>
    </message>
    <message>
        <source>--report: %1 does not end in .pdf</source>
        <extracomment>%1 the file&apos;s name as typed, in quotes</extracomment>
        <translation>--report: %1 endet nicht auf .pdf</translation>
    </message>
    <message>
        <source>--places: %1 is not a whole number from 0 to 10</source>
        <extracomment>%1 the value as typed, in quotes</extracomment>
        <translation>--places: %1 ist keine ganze Zahl von 0 bis 10</translation>
    </message>
    <message>
        <source>--report makes the report of one calculation, not of --batch</source>
        <translation>--report erstellt den Bericht einer einzelnen Berechnung, nicht von --batch</translation>
    </message>
    <message>
        <source>--title and --notes belong to one calculation, not to --batch</source>
        <translation>--title und --notes gehören zu einer einzelnen Berechnung, nicht zu --batch</translation>
    </message>
    <message>
        <source>--batch: no file name</source>
        <translation>--batch: kein Dateiname</translation>
    </message>
    <message>
        <source>%1 belongs to one calculation; a batch takes the speed, torque and power from its columns</source>
        <extracomment>%1 the option: --speed, --torque or --power</extracomment>
        <translation>%1 gehört zu einer einzelnen Berechnung; bei --batch kommen Drehzahl, Drehmoment und Leistung aus den Spalten der Datei</translation>
    </message>
    <message>
        <source>nothing to calculate: give --speed, --torque or --power, or --batch</source>
        <translation>nichts zu berechnen: --speed, --torque oder --power angeben, oder --batch</translation>
    </message>
    <message>
        <source>give two of --speed, --torque and --power, not three</source>
        <translation>zwei von --speed, --torque und --power angeben, nicht drei</translation>
    </message>
    <message>
        <source>the estimate needs --power, or two of --speed, --torque and --power</source>
        <translation>die Abschätzung benötigt --power oder zwei von --speed, --torque und --power</translation>
    </message>
    <message>
        <source>--efficiency belongs to --batch; one calculation shows all 19 efficiencies</source>
        <translation>--efficiency gehört zu --batch; eine einzelne Berechnung zeigt alle 19 Wirkungsgrade</translation>
    </message>
    <message>
        <source>--skip-bad-rows belongs to --batch</source>
        <translation>--skip-bad-rows gehört zu --batch</translation>
    </message>
    <message>
        <source>the estimate needs --voltage</source>
        <translation>die Abschätzung benötigt --voltage</translation>
    </message>
    <message>
        <source>--power-factor: a DC supply has the power factor 1.0; give --supply 1ph or 3ph</source>
        <translation>--power-factor: bei Gleichstrom ist der Leistungsfaktor 1.0; --supply 1ph oder 3ph angeben</translation>
    </message>
    <message>
        <source>the estimate on a %1 supply needs --power-factor</source>
        <extracomment>%1 the supply&apos;s name: 1 Ph AC, 3 Ph AC</extracomment>
        <translation>die Abschätzung bei %1 benötigt --power-factor</translation>
    </message>
    <message>
        <source>the answer is beyond the range of numbers; give smaller values</source>
        <translation>das Ergebnis liegt außerhalb des Zahlenbereichs; kleinere Werte angeben</translation>
    </message>
    <message>
        <source>--output: %1 is the batch&apos;s standard input; write the answer to another file</source>
        <extracomment>%1 the file&apos;s name in quotes</extracomment>
        <translation>--output: %1 ist die Standardeingabe für --batch; das Ergebnis in eine andere Datei schreiben</translation>
    </message>
    <message>
        <source>--output: %1 is the file of --batch; write the answer to another file</source>
        <extracomment>%1 the file&apos;s name in quotes</extracomment>
        <translation>--output: %1 ist die Datei von --batch; das Ergebnis in eine andere Datei schreiben</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>%1 is not a number: the decimal point is &quot;.&quot;, and thousands separators are not read</source>
        <extracomment>%1 the text as typed, in quotes; the &quot;.&quot; stays</extracomment>
        <translation>%1 ist keine Zahl: das Dezimaltrennzeichen ist &quot;.&quot;, Tausendertrennzeichen werden nicht gelesen</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 the text as typed, in quotes</extracomment>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is beyond the range of numbers</source>
        <extracomment>%1 a number as typed, in quotes, too large for the program</extracomment>
        <translation>%1 liegt außerhalb des Zahlenbereichs</translation>
    </message>
    <message>
        <source>%1 is not a speed unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the speed&apos;s unit symbols</extracomment>
        <translation>%1 ist keine Drehzahleinheit (%2)</translation>
    </message>
    <message>
        <source>%1 is not a torque unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the torque&apos;s unit symbols</extracomment>
        <translation>%1 ist keine Drehmomenteinheit (%2)</translation>
    </message>
    <message>
        <source>%1 is not a power unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the power&apos;s unit symbols</extracomment>
        <translation>%1 ist keine Leistungseinheit (%2)</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>%1 does not start with a number</source>
        <extracomment>%1 the text as typed, in quotes</extracomment>
        <translation>%1 beginnt nicht mit einer Zahl</translation>
    </message>
</context>
<context>
    <name>VornDialog</name>
    <message>
        <source>&amp;Speed and Torque</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>Dreh&amp;zahl/Drehmoment</translation>
    </message>
    <message>
        <source>Sp&amp;eed and Power</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>Drehzahl/Lei&amp;stung</translation>
    </message>
    <message>
        <source>&amp;Torque and Power</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>Drehmomen&amp;t/Leistung</translation>
    </message>
    <message>
        <source>&amp;Unit Conversion Only</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>Nur Einh. &amp;umrechnen</translation>
    </message>
    <message>
        <source>Estimation Only</source>
        <extracomment>105 dialog units wide.</extracomment>
        <translation>Nur Abschätzung</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>Lös&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>DC</source>
        <extracomment>The supply: direct current. 25 dialog units wide.</extracomment>
        <translation>DC</translation>
    </message>
    <message>
        <source>1 Ph AC</source>
        <extracomment>The supply: single-phase alternating current. 41 dialog units wide.</extracomment>
        <translation>1~</translation>
    </message>
    <message>
        <source>3 Ph AC</source>
        <extracomment>The supply: three-phase alternating current. 41 dialog units wide.</extracomment>
        <translation>3~</translation>
    </message>
    <message>
        <source>Torque Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>Drehmomenteinheiten</translation>
    </message>
    <message>
        <source>Known Values</source>
        <extracomment>146 dialog units wide.</extracomment>
        <translation>Gegebene Werte</translation>
    </message>
    <message>
        <source>Vorn Calculation</source>
        <extracomment>145 dialog units wide.</extracomment>
        <translation>Vorn-Berechnung</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>Leist.</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>26 dialog units wide.</extracomment>
        <translation>Drehz.</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>27 dialog units wide.</extracomment>
        <translation>Drehm.</translation>
    </message>
    <message>
        <source>Power Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>Leistungseinheiten</translation>
    </message>
    <message>
        <source>Prec&amp;ision</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>Genau&amp;igkeit</translation>
    </message>
    <message>
        <source>Speed Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>Drehzahleinheiten</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Voltage</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>Spann.</translation>
    </message>
    <message>
        <source>Note: Current is per phase, input power and loss are totals. </source>
        <extracomment>208 dialog units wide.</extracomment>
        <translation>Hinweis: Strom je Phase, Leistungsaufn. und Verluste gesamt. </translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Hr/Day</source>
        <extracomment>Short for hours per day. 24 dialog units wide.</extracomment>
        <translation>h/Tag</translation>
    </message>
    <message>
        <source>Day/Wk</source>
        <extracomment>Short for days per week. 26 dialog units wide.</extracomment>
        <translation>Tg./Wo.</translation>
    </message>
    <message>
        <source>Wk/Yr</source>
        <extracomment>Short for weeks per year. 20 dialog units wide.</extracomment>
        <translation>Wo/J.</translation>
    </message>
    <message>
        <source>Hr/Yr</source>
        <extracomment>Short for hours per year. 18 dialog units wide.</extracomment>
        <translation>h/J.</translation>
    </message>
    <message>
        <source>Electric Rate Info</source>
        <extracomment>Button that opens a web page with the local price of electricity. 61 dialog units wide.</extracomment>
        <translation>Strompreis-Info</translation>
    </message>
    <message>
        <source>&amp;About Vorne...</source>
        <extracomment>The window&apos;s context menu.</extracomment>
        <translation>&amp;Info über Vorne...</translation>
    </message>
    <message>
        <source>&amp;License...</source>
        <extracomment>The window&apos;s context menu.</extracomment>
        <translation>&amp;Lizenz...</translation>
    </message>
    <message>
        <source>Open Estimator&gt;&gt;&gt;
&lt;&lt;&lt; Close Estimator</source>
        <extracomment>The two faces of one button 91 dialog units wide, split at the line feed: it opens the estimator, then closes it. Keep the line feed.</extracomment>
        <translation>Abschätzung ein &gt;&gt;&gt;
&lt;&lt;&lt; Abschätzung aus</translation>
    </message>
    <message>
        <source>PF</source>
        <extracomment>Short for power factor, beside its field: 11 dialog units wide.</extracomment>
        <translation>λ</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Leistungsfaktor</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>Leistungsfaktor</translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation>Stunden pro Tag</translation>
    </message>
    <message>
        <source>Days per week</source>
        <translation>Tage pro Woche</translation>
    </message>
    <message>
        <source>Weeks per year</source>
        <translation>Wochen pro Jahr</translation>
    </message>
    <message>
        <source>Price per kWh ($)</source>
        <translation>Preis pro kWh ($)</translation>
    </message>
    <message>
        <source>Hours per year</source>
        <translation>Betriebsstunden pro Jahr</translation>
    </message>
    <message>
        <source>Speed unit</source>
        <translation>Drehzahleinheit</translation>
    </message>
    <message>
        <source>Torque unit</source>
        <translation>Drehmomenteinheit</translation>
    </message>
    <message>
        <source>Power unit</source>
        <translation>Leistungseinheit</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Abschätzung</translation>
    </message>
    <message>
        <source>Annual Operating Cost</source>
        <translation>Jährliche Energiekosten</translation>
    </message>
    <message>
        <source>Electrical Input</source>
        <translation>Versorgung</translation>
    </message>
    <message>
        <source>Current is per phase, input power and loss are totals.</source>
        <extracomment>What a screen reader says of the estimate list.</extracomment>
        <translation>Der Strom gilt je Phase, Leistungsaufnahme und Verluste sind Gesamtwerte.</translation>
    </message>
    <message>
        <source>Speed in %1</source>
        <extracomment>What a screen reader says of a speed pane; %1 is the unit&apos;s symbol, as &quot;rpm&quot;.</extracomment>
        <translation>Drehzahl in %1</translation>
    </message>
    <message>
        <source>Torque in %1</source>
        <extracomment>What a screen reader says of a torque pane; %1 is the unit&apos;s symbol, as &quot;oz-in&quot;.</extracomment>
        <translation>Drehmoment in %1</translation>
    </message>
    <message>
        <source>Power in %1</source>
        <extracomment>What a screen reader says of a power pane; %1 is the unit&apos;s symbol, as &quot;kW&quot;.</extracomment>
        <translation>Leistung in %1</translation>
    </message>
    <message>
        <source>%1 web site</source>
        <extracomment>What a screen reader says of the logo, a link; %1 is the maker&apos;s name.</extracomment>
        <translation>Website von %1</translation>
    </message>
    <message>
        <source>User Manual, PDF Format</source>
        <translation>Benutzerhandbuch, PDF-Format</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>The Notes button&apos;s tooltip, first line; %1 is the report&apos;s title.</extracomment>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <extracomment>The Notes button&apos;s tooltip, second line; %1 is the report&apos;s notes.</extracomment>
        <translation>Notizen: %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The Notes button&apos;s tooltip, in place of an empty title or notes.</extracomment>
        <translation>nicht angegeben</translation>
    </message>
</context>
</TS>
