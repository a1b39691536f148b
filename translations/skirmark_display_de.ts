<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ExportImage</name>
    <message>
        <source>Could not save &apos;%1&apos;.</source>
        <translation>„%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos;: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>There is no battlefield to export.</source>
        <translation>Es gibt kein Schlachtfeld zum Exportieren.</translation>
    </message>
    <message>
        <source>The image of this battlefield at zoom level %1 would be %2 x %3 pixels, too large to export. Choose a lower zoom level.</source>
        <translation>Das Bild dieses Schlachtfelds wäre in Zoomstufe %1 %2 x %3 Pixel groß, zu groß zum Exportieren. Wählen Sie eine niedrigere Zoomstufe.</translation>
    </message>
    <message>
        <source>The image of this battlefield at zoom level %1 would be %2 x %3 pixels, too large to export.</source>
        <translation>Das Bild dieses Schlachtfelds wäre in Zoomstufe %1 %2 x %3 Pixel groß, zu groß zum Exportieren.</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Battlefield map</source>
        <translation>Schlachtfeldkarte</translation>
    </message>
</context>
<context>
    <name>PaperLayout</name>
    <message>
        <source>The hex size must be from %1 to %2.</source>
        <translation>Die Hexfeldgröße muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The overlap of the pages must be from 0 to %1.</source>
        <translation>Die Überlappung der Seiten muss zwischen 0 und %1 liegen.</translation>
    </message>
    <message>
        <source>Page %1 of %2: row %3, column %4</source>
        <translation>Seite %1 von %2: Zeile %3, Spalte %4</translation>
    </message>
    <message>
        <source>   Hex size %1 mm</source>
        <translation>   Hexfeldgröße %1 mm</translation>
    </message>
</context>
<context>
    <name>PdfAssembly</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>A page could not be read back from the PDF writer.</source>
        <translation>Eine Seite konnte nicht vom PDF-Schreiber zurückgelesen werden.</translation>
    </message>
    <message>
        <source>A page refers to an object it does not hold.</source>
        <translation>Eine Seite verweist auf ein Objekt, das sie nicht enthält.</translation>
    </message>
    <message>
        <source>A picture could not be embedded.</source>
        <translation>Ein Bild konnte nicht eingebettet werden.</translation>
    </message>
</context>
<context>
    <name>PrintBattlefield</name>
    <message>
        <source>There is no battlefield to print.</source>
        <translation>Es gibt kein Schlachtfeld zum Drucken.</translation>
    </message>
    <message>
        <source>The battlefield takes %1 pages at %2 mm on %3; at most %4 pages can be printed or exported at once.</source>
        <translation>Das Schlachtfeld braucht %1 Seiten bei %2 mm auf %3; höchstens %4 Seiten lassen sich auf einmal drucken oder exportieren.</translation>
    </message>
    <message>
        <source>The paper&apos;s printable area is too small for the overlap of the pages.</source>
        <translation>Der bedruckbare Bereich des Papiers ist zu klein für die Überlappung der Seiten.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Eine neue Seite konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The pages could not be finished.</source>
        <translation>Die Seiten konnten nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>The paper %1 cannot be used.</source>
        <translation>Das Papier %1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The PDF writer could not be started.</source>
        <translation>Der PDF-Schreiber konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Not enough memory for the PDF.</source>
        <translation>Nicht genug Speicher für das PDF.</translation>
    </message>
</context>
</TS>
