<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Vorne Version 1.61</source>
        <extracomment>The program&apos;s name and version number stay as they are. 86 dialog units wide.</extracomment>
        <translation>Vorne version 1.61</translation>
    </message>
    <message>
        <source>Submit your questions or comments to:</source>
        <extracomment>128 dialog units wide.</extracomment>
        <translation>Vos questions et remarques à&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>50 dialog units wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Vorn</source>
        <translation>À propos de Vorn</translation>
    </message>
    <message>
        <source>Copyright © 1998-2011 Halvern. All rights reserved.</source>
        <extracomment>The maker&apos;s name stays as it is. 212 dialog units wide.</extracomment>
        <translation>Copyright © 1998-2011 Halvern. Tous droits réservés.</translation>
    </message>
    <message>
        <source>By the Halvern team</source>
        <extracomment>The maker&apos;s name stays as it is. 85 dialog units wide.</extracomment>
        <translation>Par l’équipe Halvern</translation>
    </message>
</context>
<context>
    <name>Answer</name>
    <message>
        <source>Current is per phase, input power and loss are totals.</source>
        <translation>Le courant est par phase&#xa0;; la puissance absorbée et les pertes sont totales.</translation>
    </message>
    <message>
        <source>not solved: the torque is 0</source>
        <extracomment>in the Note column beside the quantity that the answer could not solve</extracomment>
        <translation>sans résultat&#xa0;: le couple vaut 0</translation>
    </message>
    <message>
        <source>not solved: the speed is 0</source>
        <extracomment>in the Note column beside the quantity that the answer could not solve</extracomment>
        <translation>sans résultat&#xa0;: la vitesse vaut 0</translation>
    </message>
    <message>
        <source>given</source>
        <extracomment>in the Note column: the value was typed in</extracomment>
        <translation>donnée</translation>
    </message>
    <message>
        <source>solved</source>
        <extracomment>in the Note column: the value was computed from the other two</extracomment>
        <translation>résultat</translation>
    </message>
    <message>
        <source>%1 Hr/Day, %2 Day/Wk, %3 Wk/Yr: %4 Hr/Yr</source>
        <extracomment>%1 hours a day, %2 days a week, %3 weeks a year, %4 hours a year</extracomment>
        <translation>%1 h/jour, %2 j/sem., %3 sem./an&#xa0;: %4 h/an</translation>
    </message>
    <message>
        <source>%1 Hr/Day, %2 Day/Wk, %3 Wk/Yr</source>
        <extracomment>%1 hours a day, %2 days a week, %3 weeks a year</extracomment>
        <translation>%1 h/jour, %2 j/sem., %3 sem./an</translation>
    </message>
    <message>
        <source>Supply</source>
        <extracomment>a label before the supply&apos;s name, voltage and power factor</extracomment>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>%1, %2 V, power factor %3</source>
        <extracomment>%1 the supply (DC, 1 Ph AC, 3 Ph AC), %2 the voltage, %3 the power factor</extracomment>
        <translation>%1, %2 V, facteur de puissance %3</translation>
    </message>
    <message>
        <source>Schedule</source>
        <extracomment>a label before the operating hours, days and weeks</extracomment>
        <translation>Fonctionnement</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>a label before the energy price</extracomment>
        <translation>Prix du kWh</translation>
    </message>
    <message>
        <source>%1 $/kWh</source>
        <extracomment>%1 the energy price in $ per kWh</extracomment>
        <translation>%1 $/kWh</translation>
    </message>
    <message>
        <source>No figures: %1</source>
        <extracomment>%1 why the estimate has no figures</extracomment>
        <translation>Aucune valeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>No costs: %1</source>
        <extracomment>%1 why the estimate has no costs</extracomment>
        <translation>Aucun coût&#xa0;: %1</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>a label before the report&apos;s title as given</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>a label before the report&apos;s notes as given</extracomment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>the shaft speed, as a title in the answer and its tables</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>the torque, as a title in the answer and its tables</extracomment>
        <translation>Couple</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>the mechanical power, as a title in the answer and its tables</extracomment>
        <translation>Puissance</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>HALVERN MOTOR TOOLS • ENGINEERING SERIES • </source>
        <extracomment>Round the report&apos;s seal, in capitals; the maker&apos;s name stays.</extracomment>
        <translation>OUTILS MOTEURS HALVERN • SÉRIE INGÉNIERIE • </translation>
    </message>
    <message>
        <source>Speed, torque and power of electric motors — and the electrical input behind them</source>
        <extracomment>The report&apos;s banner, under the program&apos;s name.</extracomment>
        <translation>Vitesse, couple et puissance des moteurs électriques — et l’électricité qu’ils absorbent</translation>
    </message>
    <message>
        <source>Version 1.61 · Motor sizing software</source>
        <extracomment>The report&apos;s badge; the version number stays.</extracomment>
        <translation>Vers. 1.61 · Dimensionnement moteur</translation>
    </message>
    <message>
        <source>ENGINEERING SOFTWARE</source>
        <extracomment>Under the maker&apos;s name in the report&apos;s footer, in capitals.</extracomment>
        <translation>LOGICIELS D’INGÉNIERIE</translation>
    </message>
    <message>
        <source>Known Values</source>
        <extracomment>A heading of the window, drawn as a picture 116 dialog units wide.</extracomment>
        <translation>Valeurs connues</translation>
    </message>
    <message>
        <source>Vorn Calculation</source>
        <extracomment>A heading of the window, drawn as a picture 101 dialog units wide.</extracomment>
        <translation>Calcul Vorn</translation>
    </message>
    <message>
        <source>Speed Units</source>
        <extracomment>A heading of the window, drawn as a picture 103 dialog units wide.</extracomment>
        <translation>Unités de vitesse</translation>
    </message>
    <message>
        <source>Torque Units</source>
        <extracomment>A heading of the window, drawn as a picture 99 dialog units wide.</extracomment>
        <translation>Unités de couple</translation>
    </message>
    <message>
        <source>Power Units</source>
        <extracomment>A heading of the window, drawn as a picture 103 dialog units wide.</extracomment>
        <translation>Unités de puissance</translation>
    </message>
    <message>
        <source>Annual Operating Cost</source>
        <extracomment>A heading of the window, drawn as a picture 127 dialog units wide.</extracomment>
        <translation>Coût énergétique annuel</translation>
    </message>
    <message>
        <source>Electrical Input</source>
        <extracomment>A heading of the window, drawn as a picture 84 dialog units wide.</extracomment>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Click here to visit our web site »</source>
        <extracomment>Under the logo, drawn as a picture 132 dialog units wide; the logo is a link.</extracomment>
        <translation>Cliquez pour visiter notre site »</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 the line&apos;s number in the file, %2 what is wrong on it</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not a CSV text file: it holds NUL bytes; save it as &quot;CSV UTF-8&quot; and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; is the name of the spreadsheet&apos;s file type and stays</extracomment>
        <translation>ce n’est pas un fichier texte CSV&#xa0;: il contient des octets NUL&#xa0;; enregistrez-le au format «&#xa0;CSV UTF-8&#xa0;» et réessayez</translation>
    </message>
    <message>
        <source>not a CSV text file: it holds bytes that are not UTF-8; save it as &quot;CSV UTF-8&quot; and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; is the name of the spreadsheet&apos;s file type and stays</extracomment>
        <translation>ce n’est pas un fichier texte CSV&#xa0;: il contient des octets qui ne sont pas de l’UTF-8&#xa0;; enregistrez-le au format «&#xa0;CSV UTF-8&#xa0;» et réessayez</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; save it as &quot;CSV UTF-8&quot; (or &quot;CSV&quot;) and try again</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;CSV&quot; are the names of the spreadsheet&apos;s file types and stay</extracomment>
        <translation>le fichier est du texte UTF-16&#xa0;; enregistrez-le au format «&#xa0;CSV UTF-8&#xa0;» (ou «&#xa0;CSV&#xa0;») et réessayez</translation>
    </message>
    <message>
        <source>no heading: the first line names the columns (%1)</source>
        <extracomment>%1 the names of the columns, which stay English: name, speed, torque, ...</extracomment>
        <translation>aucun en-tête&#xa0;: la première ligne doit nommer les colonnes (%1)</translation>
    </message>
    <message>
        <source>the totals with this motor are beyond the range of numbers</source>
        <translation>avec ce moteur, les totaux sont hors de la plage des nombres</translation>
    </message>
    <message>
        <source>the heading %1 names no speed unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the speed&apos;s unit symbols</extracomment>
        <translation>l’en-tête %1 n’indique aucune unité de vitesse (%2)</translation>
    </message>
    <message>
        <source>the heading %1 names no torque unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the torque&apos;s unit symbols</extracomment>
        <translation>l’en-tête %1 n’indique aucune unité de couple (%2)</translation>
    </message>
    <message>
        <source>the heading %1 names no power unit (%2)</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the power&apos;s unit symbols</extracomment>
        <translation>l’en-tête %1 n’indique aucune unité de puissance (%2)</translation>
    </message>
    <message>
        <source>unknown column %1; the columns are %2</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the names of the columns, which stay English</extracomment>
        <translation>colonne %1 inconnue&#xa0;; les colonnes sont %2</translation>
    </message>
    <message>
        <source>the column %1 is there twice</source>
        <extracomment>%1 a column&apos;s name in quotes</extracomment>
        <translation>la colonne %1 figure deux fois</translation>
    </message>
    <message>
        <source>the heading %1 names a unit where none belongs</source>
        <extracomment>%1 the heading&apos;s cell in quotes</extracomment>
        <translation>l’en-tête %1 indique une unité alors que cette colonne n’en a pas</translation>
    </message>
    <message>
        <source>the heading %1 names a unit other than %2</source>
        <extracomment>%1 the heading&apos;s cell in quotes, %2 the column&apos;s unit symbol in quotes</extracomment>
        <translation>l’en-tête %1 indique une unité autre que %2</translation>
    </message>
    <message>
        <source>%1 has both &apos;.&apos; and &apos;,&apos;; write the number without a thousands separator</source>
        <extracomment>%1 the cell in quotes; &apos;.&apos; and &apos;,&apos; stay</extracomment>
        <translation>%1 contient à la fois &apos;.&apos; et &apos;,&apos;&#xa0;; écrivez le nombre sans séparateur de milliers</translation>
    </message>
    <message>
        <source>%1 has thousands separators; write the number without them</source>
        <extracomment>%1 the cell in quotes</extracomment>
        <translation>%1 contient des séparateurs de milliers&#xa0;; écrivez le nombre sans séparateur</translation>
    </message>
    <message>
        <source>%1 could be %2 or %3; write the number without a thousands separator</source>
        <extracomment>%1 the cell in quotes (&quot;1,500&quot;), %2 and %3 the two numbers it could be (1500, 1.500)</extracomment>
        <translation>%1 peut valoir %2 ou %3&#xa0;; écrivez le nombre sans séparateur de milliers</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a column&apos;s name as the file&apos;s heading has it (voltage, power_factor), %2 what is wrong</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (the settings&apos; value for %2): %3</source>
        <extracomment>%1 a column&apos;s name (voltage, power_factor), %2 a supply (1 Ph AC), %3 what is wrong</extracomment>
        <translation>%1 (valeur des paramètres pour %2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>more cells than the heading has columns</source>
        <translation>plus de cellules que l’en-tête n’a de colonnes</translation>
    </message>
    <message>
        <source>its figures are beyond the range of numbers</source>
        <extracomment>a row&apos;s motor gives figures too large for the program</extracomment>
        <translation>ses valeurs sont hors de la plage des nombres</translation>
    </message>
    <message>
        <source>give two of speed, torque and power, not three</source>
        <translation>indiquez deux grandeurs parmi vitesse, couple et puissance, pas trois</translation>
    </message>
    <message>
        <source>no speed, torque or power</source>
        <translation>ni vitesse, ni couple, ni puissance</translation>
    </message>
    <message>
        <source>the estimate needs the power, or two of speed, torque and power</source>
        <translation>l’estimation nécessite la puissance, ou deux grandeurs parmi vitesse, couple et puissance</translation>
    </message>
    <message>
        <source>the speed is 0</source>
        <translation>la vitesse vaut 0</translation>
    </message>
    <message>
        <source>the torque is 0</source>
        <translation>le couple vaut 0</translation>
    </message>
    <message>
        <source>the power is 0</source>
        <translation>la puissance vaut 0</translation>
    </message>
    <message>
        <source>supply: %1 is not a supply (dc, 1ph, 3ph)</source>
        <extracomment>%1 the cell as written, in quotes; &quot;supply&quot; is the column&apos;s name, dc, 1ph, 3ph are words a file holds</extracomment>
        <translation>supply&#xa0;: %1 n’est pas une alimentation (dc, 1ph, 3ph)</translation>
    </message>
    <message>
        <source>no voltage: give a voltage column or --voltage</source>
        <extracomment>&quot;voltage&quot; in &quot;a voltage column&quot; is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>aucune tension&#xa0;: ajoutez une colonne voltage ou --voltage</translation>
    </message>
    <message>
        <source>must not be 0</source>
        <translation>doit être différent de 0</translation>
    </message>
    <message>
        <source>power_factor: a DC supply has the power factor 1.0</source>
        <extracomment>power_factor is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>power_factor&#xa0;: en courant continu, le facteur de puissance est 1.0</translation>
    </message>
    <message>
        <source>no power factor: give a power_factor column or --power-factor</source>
        <extracomment>power_factor is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>aucun facteur de puissance&#xa0;: ajoutez une colonne power_factor ou --power-factor</translation>
    </message>
    <message>
        <source>no efficiency: give an efficiency column or --efficiency</source>
        <extracomment>&quot;efficiency&quot; in &quot;an efficiency column&quot; is the column&apos;s name as the file&apos;s heading has it</extracomment>
        <translation>aucun rendement&#xa0;: ajoutez une colonne efficiency ou --efficiency</translation>
    </message>
    <message>
        <source>efficiency: %1 is not a percentage above 0 and at most 100</source>
        <extracomment>%1 the cell as written, in quotes; &quot;efficiency&quot; is the column&apos;s name</extracomment>
        <translation>efficiency&#xa0;: %1 n’est pas un pourcentage supérieur à 0 et au plus égal à 100</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column title of the batch answer, above the motors&apos; names</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>in the batch answer&apos;s Name column, on the line of the totals</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>a column title of the batch answer, above the quantity that each row solved</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Energy (kWh/yr)</source>
        <extracomment>a column title of the batch answer: the yearly energy in kWh; &quot;kWh&quot; stays</extracomment>
        <translation>Énergie (kWh/an)</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a column title of the batch answer, above why a motor has no cost</extracomment>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>speed</source>
        <extracomment>in the batch answer&apos;s Solved column: the speed was solved</extracomment>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>torque</source>
        <extracomment>in the batch answer&apos;s Solved column: the torque was solved</extracomment>
        <translation>couple</translation>
    </message>
    <message>
        <source>power</source>
        <extracomment>in the batch answer&apos;s Solved column: the power was solved</extracomment>
        <translation>puissance</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a column title of the batch answer: %1 Speed, Torque or Power, %2 a unit symbol</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>costs of %1 of %2 motors</source>
        <extracomment>the batch answer&apos;s totals line: the cost is the sum of %1 motors&apos; costs of %2 motors</extracomment>
        <translation>coûts de %1 moteurs sur %2</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n’est pas fermé</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>texte après le guillemet fermant d’un champ</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&amp;Speed and Torque</source>
        <extracomment>a mode: two of speed, torque and power known, the third solved</extracomment>
        <translation>&amp;Vitesse et couple</translation>
    </message>
    <message>
        <source>Speed and Torque</source>
        <translation>Vitesse et couple</translation>
    </message>
    <message>
        <source>Sp&amp;eed and Power</source>
        <translation>Vitesse et &amp;puissance</translation>
    </message>
    <message>
        <source>Speed and Power</source>
        <translation>Vitesse et puissance</translation>
    </message>
    <message>
        <source>&amp;Torque and Power</source>
        <translation>&amp;Couple et puissance</translation>
    </message>
    <message>
        <source>Torque and Power</source>
        <translation>Couple et puissance</translation>
    </message>
    <message>
        <source>&amp;Unit Conversion Only</source>
        <extracomment>a mode: one quantity converted into every unit, no estimate</extracomment>
        <translation>Conv. d’&amp;unités seule</translation>
    </message>
    <message>
        <source>Unit Conversion Only</source>
        <translation>Conversion d’unités seule</translation>
    </message>
    <message>
        <source>Estimation Only</source>
        <extracomment>a mode: the electrical input estimated from the power alone</extracomment>
        <translation>Estimation seule</translation>
    </message>
    <message>
        <source>DC</source>
        <extracomment>a supply: direct current</extracomment>
        <translation>Courant continu</translation>
    </message>
    <message>
        <source>1 Ph AC</source>
        <extracomment>a supply: single-phase alternating current</extracomment>
        <translation>Monophasé</translation>
    </message>
    <message>
        <source>3 Ph AC</source>
        <extracomment>a supply: three-phase alternating current</extracomment>
        <translation>Triphasé</translation>
    </message>
    <message>
        <source>Hr/Day</source>
        <extracomment>hours a day, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>h/jour</translation>
    </message>
    <message>
        <source>Day/Wk</source>
        <extracomment>days a week, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>j/sem.</translation>
    </message>
    <message>
        <source>Wk/Yr</source>
        <extracomment>weeks a year, in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>sem./an</translation>
    </message>
    <message>
        <source>**ERROR**</source>
        <extracomment>in a row of the estimate list&apos;s cost column (about 12 characters)</extracomment>
        <translation>**ERREUR**</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <extracomment>in a row of the estimate list&apos;s cost column, between &quot;Hr/Day&quot; and &quot;24&quot; (about 12 characters)</extracomment>
        <translation>Supérieur à</translation>
    </message>
    <message>
        <source>Power Factor can not be larger than 1.0</source>
        <extracomment>a message box when a power factor above 1 is typed</extracomment>
        <translation>Le facteur de puissance ne peut pas dépasser 1.0</translation>
    </message>
    <message>
        <source>Infinity</source>
        <extracomment>a value beyond the largest number, shown in a field</extracomment>
        <translation>Infini</translation>
    </message>
    <message>
        <source>-Infinity</source>
        <extracomment>a value below the smallest number, shown in a field</extracomment>
        <translation>-Infini</translation>
    </message>
    <message>
        <source>Undefined</source>
        <extracomment>a value that is no number (zero divided by zero), shown in a field</extracomment>
        <translation>Indéfini</translation>
    </message>
</context>
<context>
    <name>Estimate</name>
    <message>
        <source>Unit Conversion Only makes no estimate</source>
        <extracomment>why the estimate has no figures; Unit Conversion Only is the mode&apos;s name</extracomment>
        <translation>le mode «&#xa0;Conversion d’unités seule&#xa0;» ne fait aucune estimation</translation>
    </message>
    <message>
        <source>the voltage is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>la tension vaut 0</translation>
    </message>
    <message>
        <source>the power factor is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>le facteur de puissance vaut 0</translation>
    </message>
    <message>
        <source>the speed is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>la vitesse vaut 0</translation>
    </message>
    <message>
        <source>the torque is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>le couple vaut 0</translation>
    </message>
    <message>
        <source>the power is 0</source>
        <extracomment>why the estimate has no figures</extracomment>
        <translation>la puissance vaut 0</translation>
    </message>
    <message>
        <source>Hr/Day Greater Than 24</source>
        <extracomment>why there is no cost: the hours a day are more than 24; Hr/Day as on the window</extracomment>
        <translation>plus de 24 h/jour</translation>
    </message>
    <message>
        <source>Day/Wk Greater Than 7</source>
        <extracomment>why there is no cost: the days a week are more than 7; Day/Wk as on the window</extracomment>
        <translation>plus de 7 j/sem.</translation>
    </message>
    <message>
        <source>Wk/Yr Greater Than 53</source>
        <extracomment>why there is no cost: the weeks a year are more than 53; Wk/Yr as on the window</extracomment>
        <translation>plus de 53 sem./an</translation>
    </message>
    <message>
        <source>Hr/Day, Day/Wk and Wk/Yr must be above 0</source>
        <extracomment>why there is no cost; Hr/Day, Day/Wk and Wk/Yr as on the window</extracomment>
        <translation>h/jour, j/sem. et sem./an doivent être supérieurs à 0</translation>
    </message>
    <message>
        <source>$/kWh must be above 0</source>
        <extracomment>why there is no cost: the energy price is not above 0</extracomment>
        <translation>$/kWh doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Eff (%)</source>
        <extracomment>a column title of the estimate list, about 9 characters wide: the efficiency in percent</extracomment>
        <translation>Rdt (%)</translation>
    </message>
    <message>
        <source>Current (Amps)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the supply current in amperes</extracomment>
        <translation>Courant (A)</translation>
    </message>
    <message>
        <source>Power In (Watts)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the input power in watts</extracomment>
        <translation>Puiss. abs. (W)</translation>
    </message>
    <message>
        <source>Loss (Watts)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the loss in watts</extracomment>
        <translation>Pertes (W)</translation>
    </message>
    <message>
        <source>Cost ($/yr)</source>
        <extracomment>a column title of the estimate list, about 16 characters wide: the yearly energy cost</extracomment>
        <translation>Coût ($/an)</translation>
    </message>
</context>
<context>
    <name>EstimateList</name>
    <message>
        <source>Copy Table</source>
        <extracomment>The estimate list&apos;s context menu: copies the whole table.</extracomment>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>Save Table As…</source>
        <extracomment>The estimate list&apos;s context menu: writes the table to a CSV file.</extracomment>
        <translation>Enregistrer le tableau sous…</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Copy</source>
        <extracomment>The context menu of a computed value: copies the value as shown.</extracomment>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file&apos;s name in quotes, %2 the system&apos;s words for the error</extracomment>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 the file&apos;s name in quotes, %2 the system&apos;s words for the error</extracomment>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot make the report %1 without graphics</source>
        <extracomment>%1 the PDF file&apos;s name in quotes</extracomment>
        <translation>impossible de créer le rapport %1 sans affichage graphique</translation>
    </message>
    <message>
        <source>cannot make the report %1: %2</source>
        <extracomment>%1 the PDF file&apos;s name in quotes, %2 what went wrong</extracomment>
        <translation>impossible de créer le rapport %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no PDF</source>
        <translation>aucun PDF</translation>
    </message>
    <message>
        <source>%1 is left as it was</source>
        <extracomment>%1 the --output file&apos;s name in quotes</extracomment>
        <translation>%1 reste inchangé</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>names the batch&apos;s input in its errors: &quot;standard input: line 3: ...&quot;</extracomment>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>impossible de lire l’entrée standard</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the batch file&apos;s name (or &quot;standard input&quot;), %2 what is wrong with it</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is left as it was; --skip-bad-rows writes the good rows to it</source>
        <extracomment>%1 the --output file&apos;s name in quotes</extracomment>
        <translation>%1 reste inchangé&#xa0;; --skip-bad-rows y écrit les lignes correctes</translation>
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
        <translation>Utilisation&#xa0;: vorn [OPTION]...</translation>
    </message>
    <message>
        <source>Solves the shaft speed, torque or power of an electric motor and estimates
its electrical input. Without an option, it opens the calculator window;
the options answer on the terminal and open no window.</source>
        <extracomment>lines of at most 79 characters (columns of a terminal)</extracomment>
        <translation>Calcule la vitesse de rotation, le couple ou la puissance d’un moteur
électrique et estime le courant et la puissance qu’il absorbe. Sans option,
ouvre la calculatrice&#xa0;; les options répondent dans le terminal, sans fenêtre.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the name and version and exit</source>
        <translation>afficher le nom et la version, puis quitter</translation>
    </message>
    <message>
        <source>show where Help finds the user manual and exit</source>
        <translation>afficher où le bouton Aide trouve le manuel d’utilisation, puis quitter</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemples&#xa0;:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file or a row of a batch failed, 2 bad usage.</source>
        <extracomment>the program&apos;s exit statuses, 0, 1 and 2, and what each means</extracomment>
        <translation>Code de sortie&#xa0;: 0 réussite, 1 échec d’un fichier ou d’une ligne du lot, 2 mauvaise utilisation.</translation>
    </message>
    <message>
        <source>VALUE[UNIT]</source>
        <extracomment>the value&apos;s name in &quot;--speed VALUE[UNIT]&quot;: a number, a unit symbol after it or not</extracomment>
        <translation>VALEUR[UNITÉ]</translation>
    </message>
    <message>
        <source>shaft speed in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>vitesse de rotation en %1&#xa0;; %2 sans unité</translation>
    </message>
    <message>
        <source>torque in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>couple en %1&#xa0;; %2 sans unité</translation>
    </message>
    <message>
        <source>mechanical power in %1; %2 without a unit</source>
        <extracomment>%1 the unit symbols, %2 the unit taken when none is typed</extracomment>
        <translation>puissance mécanique en %1&#xa0;; %2 sans unité</translation>
    </message>
    <message>
        <source>notation of the computed numbers (%1)</source>
        <extracomment>%1 the default notation, a keyword that stays English</extracomment>
        <translation>notation des nombres calculés (%1)</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>N: the value&apos;s name in &quot;--places N&quot;, a whole number</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>decimal places of scientific and fixed, 0 to 10 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>décimales en notation scientifique et à virgule fixe, de 0 à 10 (%1)</translation>
    </message>
    <message>
        <source>thousands separators in fixed notation (%1)</source>
        <extracomment>%1 the default, &quot;on&quot; or &quot;off&quot;, keywords that stay English</extracomment>
        <translation>séparateurs de milliers en notation à virgule fixe (%1)</translation>
    </message>
    <message>
        <source>precision, supply and schedule as the window keeps them, instead of its first start; the settings file is only read</source>
        <translation>précision, alimentation et durées de fonctionnement telles que la fenêtre les conserve, au lieu de celles de son premier lancement&#xa0;; le fichier de paramètres est seulement lu</translation>
    </message>
    <message>
        <source>DC, single-phase or three-phase supply (%1)</source>
        <extracomment>%1 the default supply, a keyword that stays English</extracomment>
        <translation>alimentation en courant continu, monophasée ou triphasée (%1)</translation>
    </message>
    <message>
        <source>VOLTS</source>
        <extracomment>the value&apos;s name in &quot;--voltage VOLTS&quot;</extracomment>
        <translation>VOLTS</translation>
    </message>
    <message>
        <source>supply voltage; needed by the estimate</source>
        <translation>tension d’alimentation&#xa0;; nécessaire à l’estimation</translation>
    </message>
    <message>
        <source>PF</source>
        <extracomment>the value&apos;s name in &quot;--power-factor PF&quot;: the power factor</extracomment>
        <translation>FP</translation>
    </message>
    <message>
        <source>power factor of an AC supply, -1 to 1, not 0</source>
        <translation>facteur de puissance d’une alimentation alternative, de -1 à 1, sauf 0</translation>
    </message>
    <message>
        <source>HOURS</source>
        <extracomment>HOURS: the value&apos;s name in &quot;--hours-per-day HOURS&quot;</extracomment>
        <translation>HEURES</translation>
    </message>
    <message>
        <source>operating hours a day, at most 24 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>heures de fonctionnement par jour, 24 au plus (%1)</translation>
    </message>
    <message>
        <source>DAYS</source>
        <extracomment>DAYS: the value&apos;s name in &quot;--days-per-week DAYS&quot;</extracomment>
        <translation>JOURS</translation>
    </message>
    <message>
        <source>operating days a week, at most 7 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>jours de fonctionnement par semaine, 7 au plus (%1)</translation>
    </message>
    <message>
        <source>WEEKS</source>
        <extracomment>WEEKS: the value&apos;s name in &quot;--weeks-per-year WEEKS&quot;</extracomment>
        <translation>SEMAINES</translation>
    </message>
    <message>
        <source>operating weeks a year, at most 53 (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>semaines de fonctionnement par an, 53 au plus (%1)</translation>
    </message>
    <message>
        <source>DOLLARS</source>
        <extracomment>DOLLARS: the value&apos;s name in &quot;--rate DOLLARS&quot;</extracomment>
        <translation>DOLLARS</translation>
    </message>
    <message>
        <source>energy price in $ per kWh (%1)</source>
        <extracomment>%1 the default, as the window starts</extracomment>
        <translation>prix du kWh en $ (%1)</translation>
    </message>
    <message>
        <source>form of the answer (text)</source>
        <extracomment>&quot;text&quot; is a keyword that stays English</extracomment>
        <translation>format de la réponse (text)</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>FILE is the value&apos;s name of --output, translated the same in both places</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>write the answer to FILE, replaced whole, instead of standard output; a run that fails leaves FILE as it was</source>
        <translation>écrire la réponse dans FICHIER, remplacé en entier, au lieu de la sortie standard&#xa0;; une exécution qui échoue laisse FICHIER inchangé</translation>
    </message>
    <message>
        <source>FILE.pdf</source>
        <extracomment>the value&apos;s name in &quot;--report FILE.pdf&quot;; &quot;.pdf&quot; stays</extracomment>
        <translation>FICHIER.pdf</translation>
    </message>
    <message>
        <source>write the one-page report that Print makes, as a PDF file</source>
        <translation>écrire dans un fichier PDF le rapport d’une page que produit Imprimer</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>TEXT: the value&apos;s name in &quot;--title TEXT&quot;</extracomment>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>title of the report and of the CSV file</source>
        <translation>titre du rapport et du fichier CSV</translation>
    </message>
    <message>
        <source>notes of the report and of the CSV file</source>
        <translation>notes du rapport et du fichier CSV</translation>
    </message>
    <message>
        <source>FILE.csv|-</source>
        <extracomment>the value&apos;s name in &quot;--batch FILE.csv|-&quot;; &quot;.csv&quot; and &quot;|-&quot; stay</extracomment>
        <translation>FICHIER.csv|-</translation>
    </message>
    <message>
        <source>estimate every motor of a CSV file, or of standard input (-)</source>
        <translation>estimer chaque moteur d’un fichier CSV, ou de l’entrée standard (-)</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <extracomment>PERCENT: the value&apos;s name in &quot;--efficiency PERCENT&quot;</extracomment>
        <translation>POURCENTAGE</translation>
    </message>
    <message>
        <source>efficiency of the motors whose row names none</source>
        <translation>rendement des moteurs dont la ligne n’en indique aucun</translation>
    </message>
    <message>
        <source>write the good rows to --output although rows failed (the status is still 1); without it a failed run leaves that file as it was</source>
        <translation>écrire les lignes correctes dans --output même si des lignes ont échoué (le code de sortie reste 1)&#xa0;; sans cette option, une exécution en échec laisse ce fichier inchangé</translation>
    </message>
    <message>
        <source>Calculation (two solve the third; one alone is converted, or estimated):</source>
        <translation>Calcul (deux grandeurs donnent la troisième&#xa0;; une seule est convertie, ou estimée)&#xa0;:</translation>
    </message>
    <message>
        <source>Precision of the computed numbers:</source>
        <translation>Précision des nombres calculés&#xa0;:</translation>
    </message>
    <message>
        <source>Estimate of the electrical input (any of these asks for it):</source>
        <translation>Estimation côté alimentation (chacune de ces options la demande)&#xa0;:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Sortie&#xa0;:</translation>
    </message>
    <message>
        <source>A batch of motors, one a row:</source>
        <translation>Un lot de moteurs, un par ligne&#xa0;:</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <extracomment>%1 an example of the option, as typed</extracomment>
        <translation>p.&#xa0;ex. %1</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>Done</source>
        <extracomment>50 dialog units wide.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Freeware License</source>
        <translation>Licence de logiciel gratuit</translation>
    </message>
    <message>
        <source>The English text of this agreement is the one that binds.</source>
        <extracomment>Shown above the licence agreement, which stays in English.</extracomment>
        <translation>Seul le texte anglais de ce contrat fait foi.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Enter an integer.</source>
        <translation>Saisissez un nombre entier.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <extracomment>%1 and %2 are the fewest and the most decimal places.</extracomment>
        <translation>Saisissez un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <extracomment>The caption of the file dialog that saves the estimate.</extracomment>
        <translation>Enregistrer le tableau sous</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <extracomment>The file types of that dialog; keep each pattern in parentheses as it is.</extracomment>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Unable to save the table to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d’enregistrer le tableau dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Unable to launch PDF viewer.</source>
        <translation>Impossible de lancer la visionneuse PDF.</translation>
    </message>
    <message>
        <source>Cannot launch browser and cannot continue! </source>
        <translation>Impossible de lancer le navigateur, impossible de continuer&#xa0;! </translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Saisissez au plus %1 caractères.</translation>
    </message>
</context>
<context>
    <name>PrecisionDialog</name>
    <message>
        <source>Precision Options</source>
        <extracomment>94 dialog units wide.</extracomment>
        <translation>Options de précision</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Scientific</source>
        <extracomment>44 dialog units wide.</extracomment>
        <translation>Scient.</translation>
    </message>
    <message>
        <source>Fixed</source>
        <extracomment>33 dialog units wide.</extracomment>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Comma Seperators</source>
        <extracomment>79 dialog units wide.</extracomment>
        <translation>Séparateurs de</translation>
    </message>
    <message>
        <source>(1000&apos;s)</source>
        <extracomment>Second line of the check box above: separators between thousands. 35 dialog units wide.</extracomment>
        <translation>milliers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>31 dialog units wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Precision</source>
        <translation>Définir la précision</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: %1 could not be loaded (%2).</source>
        <extracomment>%1 is the module&apos;s file, %2 the system&apos;s reason, such as &quot;the file is missing&quot;.</extracomment>
        <translation>L’impression n’est pas disponible&#xa0;: impossible de charger %1 (%2).</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>le fichier est absent</translation>
    </message>
    <message>
        <source>AttachMemory error</source>
        <extracomment>A picture of the report could not be read from memory.</extracomment>
        <translation>Erreur AttachMemory</translation>
    </message>
    <message>
        <source>Read error</source>
        <extracomment>A picture of the report could not be read.</extracomment>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>write error</source>
        <extracomment>A picture of the report could not be written.</extracomment>
        <translation>erreur d’écriture</translation>
    </message>
    <message>
        <source>Vorn Plus Printout</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue; the program&apos;s name stays.</extracomment>
        <translation>Impression Vorn Plus</translation>
    </message>
    <message>
        <source>Printer wouldn&apos;t initalize</source>
        <translation>Impossible d’initialiser l’imprimante</translation>
    </message>
    <message>
        <source>Could not start page</source>
        <translation>Impossible de commencer la page</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date: </source>
        <extracomment>Before the date the report is printed; keep the space at the end.</extracomment>
        <translation>Date&#xa0;: </translation>
    </message>
    <message>
        <source>SPEED:</source>
        <extracomment>Heading of the report&apos;s speed column, in capitals.</extracomment>
        <translation>VITESSE&#xa0;:</translation>
    </message>
    <message>
        <source>TORQUE:</source>
        <extracomment>Heading of the report&apos;s torque column, in capitals.</extracomment>
        <translation>COUPLE&#xa0;:</translation>
    </message>
    <message>
        <source>POWER:</source>
        <extracomment>Heading of the report&apos;s power column, in capitals.</extracomment>
        <translation>PUISSANCE&#xa0;:</translation>
    </message>
    <message>
        <source>DC,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>Courant continu,   %1 volts,   facteur de puissance %2</translation>
    </message>
    <message>
        <source>Single phase,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>Monophasé,   %1 volts,   facteur de puissance %2</translation>
    </message>
    <message>
        <source>Three phase,   %1 volts,   %2 power factor</source>
        <extracomment>The supply line; %1 is the voltage, %2 the power factor.</extracomment>
        <translation>Triphasé,   %1 volts,   facteur de puissance %2</translation>
    </message>
    <message>
        <source>Efficiency(%)</source>
        <extracomment>Title of the estimate table&apos;s first column.</extracomment>
        <translation>Rendement (%)</translation>
    </message>
    <message>
        <source>Current(Amps)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>Courant (A)</translation>
    </message>
    <message>
        <source>Input Power(Watts)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>Puiss. abs. (W)</translation>
    </message>
    <message>
        <source>Loss(Watts)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>Pertes (W)</translation>
    </message>
    <message>
        <source>Cost($/Yr)</source>
        <extracomment>Title of a column of the estimate table, about 1.4 inch wide.</extracomment>
        <translation>Coût ($/an)</translation>
    </message>
    <message>
        <source>Annual Operating Cost:</source>
        <translation>Coût énergétique annuel&#xa0;:</translation>
    </message>
    <message>
        <source>Estimation of Electrical Inputs and Losses:</source>
        <translation>Estimation&#xa0;: courant, puiss. abs. et pertes</translation>
    </message>
    <message>
        <source>Hr/Day: %1    Day/Wk: %2    Wk/Yr: %3</source>
        <extracomment>The schedule: %1 hours a day, %2 days a week, %3 weeks a year.</extracomment>
        <translation>h/jour&#xa0;: %1    j/sem.&#xa0;: %2    sem./an&#xa0;: %3</translation>
    </message>
    <message>
        <source>Total Hr/Yr: %1     $/kWh: %2</source>
        <extracomment>%1 is the hours a year, %2 the price of a kWh in dollars.</extracomment>
        <translation>Total h/an&#xa0;: %1     $/kWh&#xa0;: %2</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>The report&apos;s footer. %1 is the year, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2. Tous droits réservés.</translation>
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
        <translation>impossible de lancer le programme graphique %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot find where vorn.com lies: %2</source>
        <extracomment>%2 the system&apos;s words for the error</extracomment>
        <translation>impossible de trouver l’emplacement de vorn.com&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>the window program that cannot be started: %1 its path, %2 the system&apos;s words for the error</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>found no display for the calculator window; &apos;vorn --help&apos; shows what works without one</source>
        <extracomment>Said on the terminal when the window is asked for and no display can be opened.</extracomment>
        <translation>aucun affichage trouvé pour la fenêtre du calculateur ; &apos;vorn --help&apos; indique ce qui fonctionne sans affichage</translation>
    </message>
    <message>
        <source>Help opened nothing.</source>
        <extracomment>Said on the terminal by --find-manual when pressing Help opened no file and showed no message.</extracomment>
        <translation>L&apos;aide n&apos;a rien ouvert.</translation>
    </message>
</context>
<context>
    <name>TitleNotesDialog</name>
    <message>
        <source>Title:</source>
        <extracomment>17 dialog units wide.</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Notes:</source>
        <extracomment>22 dialog units wide.</extracomment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>45 dialog units wide.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>45 dialog units wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Title and Notes</source>
        <translation>Titre et notes</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>revolutions per minute</source>
        <translation>tours par minute</translation>
    </message>
    <message>
        <source>radians per second</source>
        <translation>radians par seconde</translation>
    </message>
    <message>
        <source>ounce(force)-inch</source>
        <translation>once(force)-pouce</translation>
    </message>
    <message>
        <source>pound(force)-inch</source>
        <translation>livre(force)-pouce</translation>
    </message>
    <message>
        <source>pound(force)-foot</source>
        <translation>livre(force)-pied</translation>
    </message>
    <message>
        <source>gram(force)-centimeter</source>
        <translation>gramme(force)-centimètre</translation>
    </message>
    <message>
        <source>kilogram(force)-centimeter</source>
        <translation>kilogramme(force)-centimètre</translation>
    </message>
    <message>
        <source>dyne-centimeter</source>
        <translation>dyne-centimètre</translation>
    </message>
    <message>
        <source>milli newton-meter</source>
        <translation>millinewton-mètre</translation>
    </message>
    <message>
        <source>newton-centimeter</source>
        <translation>newton-centimètre</translation>
    </message>
    <message>
        <source>newton-meter</source>
        <translation>newton-mètre</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>watts</translation>
    </message>
    <message>
        <source>kilowatts</source>
        <translation>kilowatts</translation>
    </message>
    <message>
        <source>horsepower(international)</source>
        <translation>cheval-vapeur (hp international)</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>option %1 takes no value</source>
        <extracomment>%1 the option as typed, in quotes: &apos;vorn --use-settings=yes&apos;</extracomment>
        <translation>l’option %1 n’accepte pas de valeur</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <extracomment>%1 the option as typed, in quotes</extracomment>
        <translation>l’option %1 nécessite une valeur</translation>
    </message>
    <message>
        <source>option %1 is given more than once</source>
        <extracomment>%1 the option, in quotes</extracomment>
        <translation>l’option %1 est indiquée plusieurs fois</translation>
    </message>
    <message>
        <source>option %1 does not go with the calculator&apos;s options</source>
        <extracomment>%1 &apos;--find-manual&apos;; the calculator&apos;s options are --speed, --torque, ...</extracomment>
        <translation>l’option %1 ne peut pas être combinée avec les options de calcul</translation>
    </message>
    <message>
        <source>&apos;vorn --help&apos; lists the options</source>
        <extracomment>ends a line about a mistake on the command line; &apos;vorn --help&apos; stays</extracomment>
        <translation>&apos;vorn --help&apos; affiche la liste des options</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>a mistake on the command line: %1 what is wrong, %2 where the options are listed</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 the option as typed, in quotes</extracomment>
        <translation>option %1 inconnue</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 the argument as typed, in quotes</extracomment>
        <translation>argument %1 inattendu</translation>
    </message>
    <message>
        <source>%1: %2 is not %3 or %4</source>
        <extracomment>%1 the option, %2 the value as typed in quotes, %3 and %4 keywords that stay English</extracomment>
        <translation>%1&#xa0;: %2 n’est ni %3 ni %4</translation>
    </message>
    <message>
        <source>%1: %2 is not %3, %4 or %5</source>
        <extracomment>%1 the option, %2 the value as typed in quotes, %3 to %5 keywords that stay English</extracomment>
        <translation>%1&#xa0;: %2 n’est ni %3, ni %4, ni %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 an option (--speed) or &quot;the settings&apos; value for --rate&quot;, %2 what is wrong</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: must not be 0</source>
        <extracomment>%1 the option (--voltage) or &quot;the settings&apos; value for --voltage&quot;</extracomment>
        <translation>%1&#xa0;: doit être différent de 0</translation>
    </message>
    <message>
        <source>--efficiency: %1 is not a percentage above 0 and at most 100</source>
        <extracomment>%1 the value as typed, in quotes</extracomment>
        <translation>--efficiency&#xa0;: %1 n’est pas un pourcentage supérieur à 0 et au plus égal à 100</translation>
    </message>
    <message>
        <source>the settings&apos; value for %1</source>
        <extracomment>stands where an option&apos;s name would in a mistake: &quot;%1: must not be 0&quot;; %1 the option</extracomment>
        <translation>la valeur des paramètres pour %1</translation>
    </message>
    <message>
        <source>--output: no file name</source>
        <translation>--output&#xa0;: aucun nom de fichier</translation>
    </message>
    <message>
        <source>--report: %1 does not end in .pdf</source>
        <extracomment>%1 the file&apos;s name as typed, in quotes</extracomment>
        <translation>--report&#xa0;: %1 ne se termine pas par .pdf</translation>
    </message>
    <message>
        <source>--places: %1 is not a whole number from 0 to 10</source>
        <extracomment>%1 the value as typed, in quotes</extracomment>
        <translation>--places&#xa0;: %1 n’est pas un nombre entier de 0 à 10</translation>
    </message>
    <message>
        <source>--report makes the report of one calculation, not of --batch</source>
        <translation>--report produit le rapport d’un seul calcul, pas de --batch</translation>
    </message>
    <message>
        <source>--title and --notes belong to one calculation, not to --batch</source>
        <translation>--title et --notes s’appliquent à un seul calcul, pas à --batch</translation>
    </message>
    <message>
        <source>--batch: no file name</source>
        <translation>--batch&#xa0;: aucun nom de fichier</translation>
    </message>
    <message>
        <source>%1 belongs to one calculation; a batch takes the speed, torque and power from its columns</source>
        <extracomment>%1 the option: --speed, --torque or --power</extracomment>
        <translation>%1 s’applique à un seul calcul&#xa0;; un lot prend la vitesse, le couple et la puissance dans ses colonnes</translation>
    </message>
    <message>
        <source>nothing to calculate: give --speed, --torque or --power, or --batch</source>
        <translation>rien à calculer&#xa0;: indiquez --speed, --torque ou --power, ou --batch</translation>
    </message>
    <message>
        <source>give two of --speed, --torque and --power, not three</source>
        <translation>indiquez deux options parmi --speed, --torque et --power, pas trois</translation>
    </message>
    <message>
        <source>the estimate needs --power, or two of --speed, --torque and --power</source>
        <translation>l’estimation nécessite --power, ou deux options parmi --speed, --torque et --power</translation>
    </message>
    <message>
        <source>--efficiency belongs to --batch; one calculation shows all 19 efficiencies</source>
        <translation>--efficiency s’applique à --batch&#xa0;; un seul calcul affiche les 19 rendements</translation>
    </message>
    <message>
        <source>--skip-bad-rows belongs to --batch</source>
        <translation>--skip-bad-rows s’applique à --batch</translation>
    </message>
    <message>
        <source>the estimate needs --voltage</source>
        <translation>l’estimation nécessite --voltage</translation>
    </message>
    <message>
        <source>--power-factor: a DC supply has the power factor 1.0; give --supply 1ph or 3ph</source>
        <translation>--power-factor&#xa0;: en courant continu, le facteur de puissance est 1.0&#xa0;; indiquez --supply 1ph ou 3ph</translation>
    </message>
    <message>
        <source>the estimate on a %1 supply needs --power-factor</source>
        <extracomment>%1 the supply&apos;s name: 1 Ph AC, 3 Ph AC</extracomment>
        <translation>%1&#xa0;: l’estimation nécessite --power-factor</translation>
    </message>
    <message>
        <source>the answer is beyond the range of numbers; give smaller values</source>
        <translation>le résultat est hors de la plage des nombres&#xa0;; indiquez des valeurs plus petites</translation>
    </message>
    <message>
        <source>--output: %1 is the batch&apos;s standard input; write the answer to another file</source>
        <extracomment>%1 the file&apos;s name in quotes</extracomment>
        <translation>--output&#xa0;: %1 est l’entrée standard du lot&#xa0;; écrivez la réponse dans un autre fichier</translation>
    </message>
    <message>
        <source>--output: %1 is the file of --batch; write the answer to another file</source>
        <extracomment>%1 the file&apos;s name in quotes</extracomment>
        <translation>--output&#xa0;: %1 est le fichier de --batch&#xa0;; écrivez la réponse dans un autre fichier</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>%1 is not a number: the decimal point is &quot;.&quot;, and thousands separators are not read</source>
        <extracomment>%1 the text as typed, in quotes; the &quot;.&quot; stays</extracomment>
        <translation>%1 n’est pas un nombre&#xa0;: le séparateur décimal est le point «&#xa0;.&#xa0;», et les séparateurs de milliers ne sont pas lus</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 the text as typed, in quotes</extracomment>
        <translation>%1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is beyond the range of numbers</source>
        <extracomment>%1 a number as typed, in quotes, too large for the program</extracomment>
        <translation>%1 est hors de la plage des nombres</translation>
    </message>
    <message>
        <source>%1 is not a speed unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the speed&apos;s unit symbols</extracomment>
        <translation>%1 n’est pas une unité de vitesse (%2)</translation>
    </message>
    <message>
        <source>%1 is not a torque unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the torque&apos;s unit symbols</extracomment>
        <translation>%1 n’est pas une unité de couple (%2)</translation>
    </message>
    <message>
        <source>%1 is not a power unit (%2)</source>
        <extracomment>%1 the unit as typed, in quotes; %2 the power&apos;s unit symbols</extracomment>
        <translation>%1 n’est pas une unité de puissance (%2)</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source>%1 does not start with a number</source>
        <extracomment>%1 the text as typed, in quotes</extracomment>
        <translation>%1 ne commence pas par un nombre</translation>
    </message>
</context>
<context>
    <name>VornDialog</name>
    <message>
        <source>&amp;Speed and Torque</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>&amp;Vitesse et couple</translation>
    </message>
    <message>
        <source>Sp&amp;eed and Power</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>Vitesse et &amp;puissance</translation>
    </message>
    <message>
        <source>&amp;Torque and Power</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>&amp;Couple et puissance</translation>
    </message>
    <message>
        <source>&amp;Unit Conversion Only</source>
        <extracomment>87 dialog units wide.</extracomment>
        <translation>Conv. d’&amp;unités seule</translation>
    </message>
    <message>
        <source>Estimation Only</source>
        <extracomment>105 dialog units wide.</extracomment>
        <translation>Estimation seule</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>DC</source>
        <extracomment>The supply: direct current. 25 dialog units wide.</extracomment>
        <translation>CC</translation>
    </message>
    <message>
        <source>1 Ph AC</source>
        <extracomment>The supply: single-phase alternating current. 41 dialog units wide.</extracomment>
        <translation>Mono</translation>
    </message>
    <message>
        <source>3 Ph AC</source>
        <extracomment>The supply: three-phase alternating current. 41 dialog units wide.</extracomment>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Torque Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>Unités de couple</translation>
    </message>
    <message>
        <source>Known Values</source>
        <extracomment>146 dialog units wide.</extracomment>
        <translation>Valeurs connues</translation>
    </message>
    <message>
        <source>Vorn Calculation</source>
        <extracomment>145 dialog units wide.</extracomment>
        <translation>Calcul Vorn</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>Puiss.</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>26 dialog units wide.</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>27 dialog units wide.</extracomment>
        <translation>Couple</translation>
    </message>
    <message>
        <source>Power Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>Unités de puissance</translation>
    </message>
    <message>
        <source>Prec&amp;ision</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>Préci&amp;sion</translation>
    </message>
    <message>
        <source>Speed Units</source>
        <extracomment>106 dialog units wide.</extracomment>
        <translation>Unités de vitesse</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>47 dialog units wide.</extracomment>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Voltage</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Note: Current is per phase, input power and loss are totals. </source>
        <extracomment>208 dialog units wide.</extracomment>
        <translation>Nota&#xa0;: courant par phase&#xa0;; puiss. abs. et pertes totales. </translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>25 dialog units wide.</extracomment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Hr/Day</source>
        <extracomment>Short for hours per day. 24 dialog units wide.</extracomment>
        <translation>h/jour</translation>
    </message>
    <message>
        <source>Day/Wk</source>
        <extracomment>Short for days per week. 26 dialog units wide.</extracomment>
        <translation>j/sem.</translation>
    </message>
    <message>
        <source>Wk/Yr</source>
        <extracomment>Short for weeks per year. 20 dialog units wide.</extracomment>
        <translation>sem/a</translation>
    </message>
    <message>
        <source>Hr/Yr</source>
        <extracomment>Short for hours per year. 18 dialog units wide.</extracomment>
        <translation>h/an</translation>
    </message>
    <message>
        <source>Electric Rate Info</source>
        <extracomment>Button that opens a web page with the local price of electricity. 61 dialog units wide.</extracomment>
        <translation>Tarifs du kWh</translation>
    </message>
    <message>
        <source>&amp;About Vorne...</source>
        <extracomment>The window&apos;s context menu.</extracomment>
        <translation>À pr&amp;opos de Vorne...</translation>
    </message>
    <message>
        <source>&amp;License...</source>
        <extracomment>The window&apos;s context menu.</extracomment>
        <translation>&amp;Licence...</translation>
    </message>
    <message>
        <source>Open Estimator&gt;&gt;&gt;
&lt;&lt;&lt; Close Estimator</source>
        <extracomment>The two faces of one button 91 dialog units wide, split at the line feed: it opens the estimator, then closes it. Keep the line feed.</extracomment>
        <translation>Ouvrir l’estimation&gt;&gt;&gt;
&lt;&lt;&lt; Fermer l’estimation</translation>
    </message>
    <message>
        <source>PF</source>
        <extracomment>Short for power factor, beside its field: 11 dialog units wide.</extracomment>
        <translation>FP</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Facteur de puissance</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>Facteur de puissance</translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation>Heures par jour</translation>
    </message>
    <message>
        <source>Days per week</source>
        <translation>Jours par semaine</translation>
    </message>
    <message>
        <source>Weeks per year</source>
        <translation>Semaines par an</translation>
    </message>
    <message>
        <source>Price per kWh ($)</source>
        <translation>Prix du kWh ($)</translation>
    </message>
    <message>
        <source>Hours per year</source>
        <translation>Heures de fonctionnement par an</translation>
    </message>
    <message>
        <source>Speed unit</source>
        <translation>Unité de vitesse</translation>
    </message>
    <message>
        <source>Torque unit</source>
        <translation>Unité de couple</translation>
    </message>
    <message>
        <source>Power unit</source>
        <translation>Unité de puissance</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Estimation</translation>
    </message>
    <message>
        <source>Annual Operating Cost</source>
        <translation>Coût énergétique annuel</translation>
    </message>
    <message>
        <source>Electrical Input</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Current is per phase, input power and loss are totals.</source>
        <extracomment>What a screen reader says of the estimate list.</extracomment>
        <translation>Le courant est par phase&#xa0;; la puissance absorbée et les pertes sont totales.</translation>
    </message>
    <message>
        <source>Speed in %1</source>
        <extracomment>What a screen reader says of a speed pane; %1 is the unit&apos;s symbol, as &quot;rpm&quot;.</extracomment>
        <translation>Vitesse en %1</translation>
    </message>
    <message>
        <source>Torque in %1</source>
        <extracomment>What a screen reader says of a torque pane; %1 is the unit&apos;s symbol, as &quot;oz-in&quot;.</extracomment>
        <translation>Couple en %1</translation>
    </message>
    <message>
        <source>Power in %1</source>
        <extracomment>What a screen reader says of a power pane; %1 is the unit&apos;s symbol, as &quot;kW&quot;.</extracomment>
        <translation>Puissance en %1</translation>
    </message>
    <message>
        <source>%1 web site</source>
        <extracomment>What a screen reader says of the logo, a link; %1 is the maker&apos;s name.</extracomment>
        <translation>Site web de %1</translation>
    </message>
    <message>
        <source>User Manual, PDF Format</source>
        <translation>Manuel d’utilisation, format PDF</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <extracomment>The Notes button&apos;s tooltip, first line; %1 is the report&apos;s title.</extracomment>
        <translation>Titre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <extracomment>The Notes button&apos;s tooltip, second line; %1 is the report&apos;s notes.</extracomment>
        <translation>Notes&#xa0;: %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The Notes button&apos;s tooltip, in place of an empty title or notes.</extracomment>
        <translation>Néant</translation>
    </message>
</context>
</TS>
