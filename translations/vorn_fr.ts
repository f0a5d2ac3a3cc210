<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
</context>
</TS>
