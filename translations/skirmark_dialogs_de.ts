<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Program picture</source>
        <translation>Programmbild</translation>
    </message>
    <message>
        <source>Battlefield size</source>
        <translation>Größe des Schlachtfelds</translation>
    </message>
    <message>
        <source>Areas across and down</source>
        <translation>Zonen nebeneinander und untereinander</translation>
    </message>
    <message>
        <source>Map sheets to use</source>
        <translation>Zu verwendende Kartenblätter</translation>
    </message>
    <message>
        <source>Sheet of area %1</source>
        <translation>Kartenblatt von Zone %1</translation>
    </message>
    <message>
        <source>A map sheet, or (Random)</source>
        <translation>Ein Kartenblatt oder (Zufällig)</translation>
    </message>
    <message>
        <source>Flip area %1</source>
        <translation>Zone %1 umdrehen</translation>
    </message>
    <message>
        <source>Turn the sheet upside down</source>
        <translation>Das Kartenblatt auf den Kopf stellen</translation>
    </message>
    <message>
        <source>Mirror area %1</source>
        <translation>Zone %1 spiegeln</translation>
    </message>
    <message>
        <source>Mirror the sheet left to right</source>
        <translation>Das Kartenblatt seitenverkehrt spiegeln</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Umdrehen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Dice to roll</source>
        <translation>Zu werfende Würfel</translation>
    </message>
    <message>
        <source>For example 2d6+1</source>
        <translation>Zum Beispiel 2d6+1</translation>
    </message>
    <message>
        <source>Rolls so far</source>
        <translation>Bisherige Würfe</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Picture of the object</source>
        <translation>Bild des Objekts</translation>
    </message>
    <message>
        <source>Colour of the object</source>
        <translation>Farbe des Objekts</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Terrain classes</source>
        <translation>Geländeklassen</translation>
    </message>
    <message>
        <source>Movement cost, sight height and sight cost of each terrain class</source>
        <translation>Bewegungskosten, Sichthöhe und Sichtkosten jeder Geländeklasse</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Erster Punkt</translation>
    </message>
    <message>
        <source>A point of the picture and the hex it lies on</source>
        <translation>Ein Punkt des Bildes und das Hexfeld, auf dem er liegt</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Zweiter Punkt</translation>
    </message>
    <message>
        <source>Elevation profile</source>
        <translation>Höhenprofil</translation>
    </message>
</context>
<context>
    <name>FirePanel</name>
    <message>
        <source>front</source>
        <translation>vorn</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>rear</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>the unit</source>
        <translation>die Einheit</translation>
    </message>
    <message>
        <source>Measure with the middle button (or Shift and the left) to see the line of sight.</source>
        <translation>Messen Sie mit der mittleren Maustaste (oder mit Umschalt und der linken), um die Sichtlinie zu sehen.</translation>
    </message>
    <message>
        <source>Range: nothing measured</source>
        <translation>Entfernung: nichts gemessen</translation>
    </message>
    <message>
        <source>Range %1: %2 to %3</source>
        <translation>Entfernung %1: %2 bis %3</translation>
    </message>
    <message>
        <source>blocked at %1</source>
        <translation>blockiert bei %1</translation>
    </message>
    <message>
        <source>clear, cost %1</source>
        <translation>frei, Kosten %1</translation>
    </message>
    <message>
        <source>Sight: %1</source>
        <translation>Sicht: %1</translation>
    </message>
    <message>
        <source>No unit with a facing on %1.</source>
        <translation>Keine Einheit mit Ausrichtung auf %1.</translation>
    </message>
    <message>
        <source>%1 on %2.</source>
        <translation>%1 auf %2.</translation>
    </message>
    <message>
        <source>%1 on %2 sees %3 in its %4 arc.</source>
        <translation>%1 auf %2 sieht %3 im Sektor %4.</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>1 x 1 = 1 page</source>
        <translation>1 x 1 = 1 Seite</translation>
    </message>
    <message>
        <source>%1 x %2 = %3 pages</source>
        <translation>%1 x %2 = %3 Seiten</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Fewer pages</source>
        <translation>Weniger Seiten</translation>
    </message>
    <message>
        <source>&amp;Use These</source>
        <translation>&amp;Diese übernehmen</translation>
    </message>
    <message>
        <source>Use the orientation and hex size that take fewer pages</source>
        <translation>Die Ausrichtung und Hexfeldgröße übernehmen, die weniger Seiten brauchen</translation>
    </message>
    <message>
        <source>The paper&apos;s printable area is too small for the overlap of the pages.</source>
        <translation>Der bedruckbare Bereich des Papiers ist zu klein für die Überlappung der Seiten.</translation>
    </message>
    <message>
        <source>%1: more than the %2 pages that can be printed at once</source>
        <translation>%1: mehr als die %2 Seiten, die auf einmal gedruckt werden können</translation>
    </message>
    <message>
        <source>Fewer pages: %1 at %2 mm, %3.</source>
        <translation>Weniger Seiten: %1 bei %2 mm, %3.</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>No orientation or hex size down to %1 mm takes fewer pages.</source>
        <translation>Keine Ausrichtung und keine Hexfeldgröße bis hinab zu %1 mm braucht weniger Seiten.</translation>
    </message>
</context>
<context>
    <name>PageSketch</name>
    <message>
        <source>Pages over the map</source>
        <translation>Seiten über der Karte</translation>
    </message>
    <message>
        <source>A sketch of the pages, in reading order, over the battlefield</source>
        <translation>Eine Skizze der Seiten in Lesereihenfolge über dem Schlachtfeld</translation>
    </message>
</context>
<context>
    <name>TerrainPalette</name>
    <message>
        <source>Pointer</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Heavy Woods</source>
        <translation>Dichter Wald</translation>
    </message>
    <message>
        <source>Light Woods</source>
        <translation>Lichter Wald</translation>
    </message>
    <message>
        <source>Rough</source>
        <translation>Unwegsam</translation>
    </message>
    <message>
        <source>Concrete</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>Road</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Creek</source>
        <translation>Bach</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Asteroid</source>
        <translation>Asteroid</translation>
    </message>
    <message>
        <source>Green Planet</source>
        <translation>Grüner Planet</translation>
    </message>
    <message>
        <source>Life Planet</source>
        <translation>Lebensplanet</translation>
    </message>
    <message>
        <source>Red Planet</source>
        <translation>Roter Planet</translation>
    </message>
    <message>
        <source>Yellow Planet</source>
        <translation>Gelber Planet</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Gravity Well</source>
        <translation>Schwerkraftschacht</translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation>Atmosphäre</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>&lt;b&gt;Gravity well&lt;/b&gt;</source>
        <translation>&lt;b&gt;Schwerkraftschacht&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Strength:</source>
        <translation>&amp;Stärke:</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>&amp;Towards side:</source>
        <translation>&amp;Zur Seite:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Atmosphere&lt;/b&gt;</source>
        <translation>&lt;b&gt;Atmosphäre&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Part:</source>
        <translation>&amp;Teil:</translation>
    </message>
    <message>
        <source>Brush size: the hexes within size - 1 of the pointer ([ smaller, ] larger)</source>
        <translation>Pinselgröße: die Hexfelder im Abstand bis Größe - 1 vom Zeiger ([ kleiner, ] größer)</translation>
    </message>
    <message>
        <source>&amp;Brush size:</source>
        <translation>&amp;Pinselgröße:</translation>
    </message>
    <message>
        <source>Drag a rectangle; Shift adds, Ctrl takes away. Copy, cut, paste, flip and mirror it from the Edit menu.</source>
        <translation>Ziehen Sie ein Rechteck auf; Umschalt fügt hinzu, Strg nimmt weg. Kopieren, Ausschneiden, Einfügen, Umdrehen und Spiegeln im Menü Bearbeiten.</translation>
    </message>
    <message>
        <source>Click a hex to take its terrain as the tool (Alt+click with any tool).</source>
        <translation>Klicken Sie auf ein Hexfeld, um sein Gelände als Werkzeug zu nehmen (Alt+Klick mit jedem Werkzeug).</translation>
    </message>
    <message>
        <source>Left click raises, right click lowers.</source>
        <translation>Linksklick hebt an, Rechtsklick senkt ab.</translation>
    </message>
    <message>
        <source>Fills with %1, the terrain tool chosen last: the hexes joined to the one clicked with its terrain and elevation; with Shift every hex of its terrain.</source>
        <translation>Füllt mit %1, dem zuletzt gewählten Geländewerkzeug: die mit dem angeklickten Hexfeld verbundenen Hexfelder gleichen Geländes und gleicher Höhe; mit Umschalt jedes Hexfeld dieses Geländes.</translation>
    </message>
    <message>
        <source> %1 %2, side %3</source>
        <translation> %1 %2, Seite %3</translation>
    </message>
    <message>
        <source> with %1</source>
        <translation> mit %1</translation>
    </message>
    <message>
        <source>, brush %1</source>
        <translation>, Pinsel %1</translation>
    </message>
</context>
<context>
    <name>UnderlayPicker</name>
    <message>
        <source>Choose a picture</source>
        <translation>Bild wählen</translation>
    </message>
</context>
<context>
    <name>UnitPalette</name>
    <message>
        <source>Unit palette</source>
        <translation>Einheitenpalette</translation>
    </message>
    <message>
        <source>Drag onto a hex to place a unit</source>
        <translation>Auf ein Hexfeld ziehen, um eine Einheit aufzustellen</translation>
    </message>
</context>
<context>
    <name>UserText</name>
    <message>
        <source>Resetting Map...</source>
        <translation>Karte wird zurückgesetzt...</translation>
    </message>
    <message>
        <source>Clearing Map Borders...</source>
        <translation>Kartenränder werden geleert...</translation>
    </message>
    <message>
        <source>Clearing Objects...</source>
        <translation>Objekte werden entfernt...</translation>
    </message>
    <message>
        <source>Clearing Hex Borders...</source>
        <translation>Hexfeldränder werden geleert...</translation>
    </message>
    <message>
        <source>Setting Up Map...</source>
        <translation>Karte wird eingerichtet...</translation>
    </message>
    <message>
        <source>Allocating Memory for Terrain...</source>
        <translation>Speicher für das Gelände wird belegt...</translation>
    </message>
    <message>
        <source>Allocating Memory for Map Borders...</source>
        <translation>Speicher für die Kartenränder wird belegt...</translation>
    </message>
    <message>
        <source>Reading Map: &apos;%1&apos;...</source>
        <translation>Karte wird gelesen: „%1“...</translation>
    </message>
    <message>
        <source>Reading Map %1: &apos;%2&apos;...</source>
        <translation>Karte %1 wird gelesen: „%2“...</translation>
    </message>
    <message>
        <source>Checking Map: &apos;%1&apos;...</source>
        <translation>Karte wird geprüft: „%1“...</translation>
    </message>
    <message>
        <source>Checking Map %1: &apos;%2&apos;...</source>
        <translation>Karte %1 wird geprüft: „%2“...</translation>
    </message>
    <message>
        <source>Decoding Map: &apos;%1&apos;...</source>
        <translation>Karte wird dekodiert: „%1“...</translation>
    </message>
    <message>
        <source>Decoding Map %1: &apos;%2&apos;...</source>
        <translation>Karte %1 wird dekodiert: „%2“...</translation>
    </message>
    <message>
        <source>Merging Maps...</source>
        <translation>Karten werden zusammengefügt...</translation>
    </message>
    <message>
        <source>Finding Elevation Changes...</source>
        <translation>Höhenwechsel werden gesucht...</translation>
    </message>
    <message>
        <source>Resizing Hex Borders...</source>
        <translation>Hexfeldränder werden skaliert...</translation>
    </message>
    <message>
        <source>Resizing Elevation Changes...</source>
        <translation>Höhenwechsel werden skaliert...</translation>
    </message>
    <message>
        <source>Resizing Terrain...</source>
        <translation>Gelände wird skaliert...</translation>
    </message>
    <message>
        <source>Resizing Objects...</source>
        <translation>Objekte werden skaliert...</translation>
    </message>
    <message>
        <source>Resizing Map Borders...</source>
        <translation>Kartenränder werden skaliert...</translation>
    </message>
    <message>
        <source>Resizing Hex Cursor...</source>
        <translation>Hexfeld-Cursor wird skaliert...</translation>
    </message>
    <message>
        <source>Displaying Low Priority Terrain...</source>
        <translation>Gelände niedriger Priorität wird angezeigt...</translation>
    </message>
    <message>
        <source>Displaying Medium Priority Terrain...</source>
        <translation>Gelände mittlerer Priorität wird angezeigt...</translation>
    </message>
    <message>
        <source>Displaying High Priority Terrain...</source>
        <translation>Gelände hoher Priorität wird angezeigt...</translation>
    </message>
    <message>
        <source>Displaying Elevation Changes...</source>
        <translation>Höhenwechsel werden angezeigt...</translation>
    </message>
    <message>
        <source>Displaying Overlaying Terrain...</source>
        <translation>Überlagerndes Gelände wird angezeigt...</translation>
    </message>
    <message>
        <source>Displaying Hex Borders...</source>
        <translation>Hexfeldränder werden angezeigt...</translation>
    </message>
    <message>
        <source>Displaying Map Borders...</source>
        <translation>Kartenränder werden angezeigt...</translation>
    </message>
    <message>
        <source>Displaying Objects...</source>
        <translation>Objekte werden angezeigt...</translation>
    </message>
    <message>
        <source>Displaying Elevation Labels...</source>
        <translation>Höhenangaben werden angezeigt...</translation>
    </message>
    <message>
        <source>Displaying Hex Numbers...</source>
        <translation>Hexfeldnummern werden angezeigt...</translation>
    </message>
    <message>
        <source>Finalizing Map...</source>
        <translation>Karte wird fertiggestellt...</translation>
    </message>
    <message>
        <source>Saving Map Header...</source>
        <translation>Kartenkopf wird gespeichert...</translation>
    </message>
    <message>
        <source>Saving Map Terrain...</source>
        <translation>Kartengelände wird gespeichert...</translation>
    </message>
    <message>
        <source>Saving Map Objects...</source>
        <translation>Kartenobjekte werden gespeichert...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Save Scenario?</source>
        <translation>Szenario speichern?</translation>
    </message>
    <message>
        <source>Save scenario?</source>
        <translation>Szenario speichern?</translation>
    </message>
    <message>
        <source>Save scenario &apos;%1&apos;?</source>
        <translation>Szenario „%1“ speichern?</translation>
    </message>
    <message>
        <source>Unknown error while loading map(s).</source>
        <translation>Unbekannter Fehler beim Laden der Karte(n).</translation>
    </message>
    <message>
        <source>Not enough free memory to load selected map(s).<byte value="xd"/>
<byte value="xd"/>
Quit any running programs not in use to free up system resources.</source>
        <translation>Nicht genug freier Speicher, um die gewählte(n) Karte(n) zu laden.<byte value="xd"/>
<byte value="xd"/>
Beenden Sie laufende Programme, die Sie nicht brauchen, um Systemressourcen freizugeben.</translation>
    </message>
    <message>
        <source>Processing stopped.</source>
        <translation>Verarbeitung abgebrochen.</translation>
    </message>
    <message>
        <source>Not enough information to generate a map in &apos;%1&apos;.</source>
        <translation>Nicht genug Angaben, um aus „%1“ eine Karte zu erzeugen.</translation>
    </message>
    <message>
        <source>Invalid version number &apos;%1&apos; in &apos;%2&apos; map.</source>
        <translation>Ungültige Versionsnummer „%1“ in Karte „%2“.</translation>
    </message>
    <message>
        <source>Invalid map width &apos;%1&apos; in &apos;%2&apos; map.</source>
        <translation>Ungültige Kartenbreite „%1“ in Karte „%2“.</translation>
    </message>
    <message>
        <source>Invalid map height &apos;%1&apos; in &apos;%2&apos; map.</source>
        <translation>Ungültige Kartenhöhe „%1“ in Karte „%2“.</translation>
    </message>
    <message>
        <source>Invalid submaps width &apos;%1&apos; in &apos;%2&apos; map.</source>
        <translation>Ungültige Teilkartenbreite „%1“ in Karte „%2“.</translation>
    </message>
    <message>
        <source>Invalid submaps height &apos;%1&apos; in &apos;%2&apos; map.</source>
        <translation>Ungültige Teilkartenhöhe „%1“ in Karte „%2“.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; map may not be placed to the right of &apos;%2&apos; map.</source>
        <translation>Karte „%1“ darf nicht rechts von Karte „%2“ liegen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; map may not be placed below &apos;%2&apos; map.</source>
        <translation>Karte „%1“ darf nicht unter Karte „%2“ liegen.</translation>
    </message>
    <message>
        <source>Hex skipped.</source>
        <translation>Hexfeld übersprungen.</translation>
    </message>
    <message>
        <source>Default used.</source>
        <translation>Vorgabe verwendet.</translation>
    </message>
    <message>
        <source>Invalid type &apos;%1&apos; in &apos;%2&apos; map.</source>
        <translation>Ungültiger Typ „%1“ in Karte „%2“.</translation>
    </message>
    <message>
        <source>Invalid coordinates &apos;(%1,%2)&apos; in &apos;%3&apos; map.</source>
        <translation>Ungültige Koordinaten „(%1,%2)“ in Karte „%3“.</translation>
    </message>
    <message>
        <source>Invalid terrain feature &apos;%1&apos; for coordinates %2 in &apos;%3&apos; map.</source>
        <translation>Ungültiges Geländemerkmal „%1“ für die Koordinaten %2 in Karte „%3“.</translation>
    </message>
    <message>
        <source>Invalid elevation for coordinates %1 in &apos;%2&apos; map.%3</source>
        <translation>Ungültige Höhe für die Koordinaten %1 in Karte „%2“.%3</translation>
    </message>
    <message>
        <source>Invalid facing &apos;%1&apos; for object at coordinates %2 in &apos;%3&apos; map.</source>
        <translation>Ungültige Ausrichtung „%1“ für das Objekt bei den Koordinaten %2 in Karte „%3“.</translation>
    </message>
    <message>
        <source>No name supplied for object at coordinates %1 in &apos;%2&apos; map.</source>
        <translation>Kein Name für das Objekt bei den Koordinaten %1 in Karte „%2“ angegeben.</translation>
    </message>
    <message>
        <source>Invalid color &apos;%1&apos; for object at coordinates %2 in &apos;%3&apos; map.</source>
        <translation>Ungültige Farbe „%1“ für das Objekt bei den Koordinaten %2 in Karte „%3“.</translation>
    </message>
    <message>
        <source>merged water</source>
        <translation>Wasser zusammengefügt</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>eine FIFO, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>größer als %1 Byte</translation>
    </message>
    <message>
        <source>it could not be read to its end</source>
        <translation>sie ließ sich nicht bis zum Ende lesen</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>Die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Systemaufruf unterbrochen</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Gerät oder Adresse nicht gefunden</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ressource vorübergehend nicht verfügbar</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Speicher kann nicht belegt werden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Verknüpfung über Gerätegrenzen nicht möglich</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Gerät nicht gefunden</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ungültiges Argument</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Programmdatei wird gerade ausgeführt</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Dateisystem nur lesbar</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Zu viele Verknüpfungen</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Ordner nicht leer</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Wert zu groß für den Datentyp</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Veralteter Dateizugriff</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>this game file is of version %1, which this program cannot read.</source>
        <translation>diese Spieldatei hat die Version %1, die dieses Programm nicht lesen kann.</translation>
    </message>
    <message>
        <source>this is not a Skirmark game file.</source>
        <translation>dies ist keine Skirmark-Spieldatei.</translation>
    </message>
    <message>
        <source>the line &quot;start&quot; and the number of lines of the starting battlefield are missing.</source>
        <translation>die Zeile „start“ und die Zahl der Zeilen des Anfangsschlachtfelds fehlen.</translation>
    </message>
    <message>
        <source>the starting battlefield ends before its %1 lines.</source>
        <translation>das Anfangsschlachtfeld endet vor seinen %1 Zeilen.</translation>
    </message>
    <message>
        <source>the starting battlefield does not load.</source>
        <translation>das Anfangsschlachtfeld lässt sich nicht laden.</translation>
    </message>
    <message>
        <source>the starting battlefield does not load: %1</source>
        <translation>das Anfangsschlachtfeld lässt sich nicht laden: %1</translation>
    </message>
    <message>
        <source>the starting battlefield: %1</source>
        <translation>das Anfangsschlachtfeld: %1</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters.</source>
        <translation>die Zeile ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>the line has no check value.</source>
        <translation>die Zeile hat keinen Prüfwert.</translation>
    </message>
    <message>
        <source>The record was changed after step %1.</source>
        <translation>Die Aufzeichnung wurde nach Schritt %1 verändert.</translation>
    </message>
    <message>
        <source>a game has at most %1 players.</source>
        <translation>ein Spiel hat höchstens %1 Spieler.</translation>
    </message>
    <message>
        <source>malformed player.</source>
        <translation>fehlerhafter Spieler.</translation>
    </message>
    <message>
        <source>a game needs at least two players.</source>
        <translation>ein Spiel braucht mindestens zwei Spieler.</translation>
    </message>
    <message>
        <source>malformed rules: %1.</source>
        <translation>fehlerhafte Regeln: %1.</translation>
    </message>
    <message>
        <source>malformed rules.</source>
        <translation>fehlerhafte Regeln.</translation>
    </message>
    <message>
        <source>the game has more than %1 steps; the rest is not read.</source>
        <translation>das Spiel hat mehr als %1 Schritte; der Rest wird nicht gelesen.</translation>
    </message>
    <message>
        <source>malformed bookmark.</source>
        <translation>fehlerhaftes Lesezeichen.</translation>
    </message>
    <message>
        <source>malformed step.</source>
        <translation>fehlerhafter Schritt.</translation>
    </message>
    <message>
        <source>step %1 is missing.</source>
        <translation>Schritt %1 fehlt.</translation>
    </message>
    <message>
        <source>step %1 should be in turn %2 of %3.</source>
        <translation>Schritt %1 gehört in Zug %2 von %3.</translation>
    </message>
    <message>
        <source>unknown step &apos;%1&apos;.</source>
        <translation>unbekannter Schritt „%1“.</translation>
    </message>
    <message>
        <source>malformed step %1.</source>
        <translation>fehlerhafter Schritt %1.</translation>
    </message>
    <message>
        <source>step %1 cannot be made: %2.</source>
        <translation>Schritt %1 lässt sich nicht ausführen: %2.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>&amp;View Readme.txt</source>
        <translation>Readme.txt &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>frmCreateBattlefield</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 x %2	   %3 maps</source>
        <translation>%1 x %2	   %3 Karten</translation>
    </message>
    <message>
        <source>%1 x %2	   %3 map</source>
        <translation>%1 x %2	   %3 Karte</translation>
    </message>
    <message>
        <source>Create Battlefield</source>
        <translation>Schlachtfeld erstellen</translation>
    </message>
    <message>
        <source>Step 1: Select Battlefield Size</source>
        <translation>Schritt 1: Größe des Schlachtfelds wählen</translation>
    </message>
    <message>
        <source>Step 2: Specify Map Files</source>
        <translation>Schritt 2: Kartendateien angeben</translation>
    </message>
    <message>
        <source>Step 3: Apply Map Files to Map Areas</source>
        <translation>Schritt 3: Dateien den Zonen zuweisen</translation>
    </message>
    <message>
        <source>Select the number of maps to use for this game&apos;s battlefield. Use the image to the left as a guide.</source>
        <translation>Wählen Sie, aus wie vielen Karten das Schlachtfeld dieses Spiels bestehen soll. Das Bild links dient als Vorlage.</translation>
    </message>
    <message>
        <source>Specify a number of files to use throughout the battlefield. The order in which you add files is not important: the files you add here will be assigned to each area in the following step.</source>
        <translation>Geben Sie die Dateien an, aus denen das Schlachtfeld bestehen soll. Die Reihenfolge ist unwichtig: Im nächsten Schritt werden die hier hinzugefügten Dateien den einzelnen Zonen zugewiesen.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Assign a map file to each area or select (Random) to have the system choose one for you from the files you specified in the previous step. You also have the option of flipping or mirroring each map individually.</source>
        <translation>Weisen Sie jeder Zone eine Kartendatei zu, oder wählen Sie (Zufällig), damit das Programm eine der im vorigen Schritt angegebenen Dateien aussucht. Jede Karte lässt sich außerdem einzeln umdrehen oder spiegeln.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>File Assignment</source>
        <translation>Zugewiesene Datei</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Umdrehen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>&lt;&lt;  &amp;Back</source>
        <translation>&lt;&lt;  &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next  &gt;&gt;</source>
        <translation>&amp;Weiter  &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Add Map File</source>
        <translation>Kartendatei hinzufügen</translation>
    </message>
    <message>
        <source>Map Files (*.map)</source>
        <translation>Kartendateien (*.map)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Unknown error while creating battlefield.</source>
        <translation>Unbekannter Fehler beim Erstellen des Schlachtfelds.</translation>
    </message>
    <message>
        <source>Not enough free memory to process this many maps.</source>
        <translation>Nicht genug freier Speicher, um so viele Karten zu verarbeiten.</translation>
    </message>
    <message>
        <source>(Random)</source>
        <translation>(Zufällig)</translation>
    </message>
    <message>
        <source>None of the listed maps may be placed in area %1 beside the maps around it.</source>
        <translation>Keine der aufgeführten Karten darf in Zone %1 neben den Karten um sie herum liegen.</translation>
    </message>
</context>
<context>
    <name>frmDice</name>
    <message>
        <source>Dice Roller</source>
        <translation>Würfelbecher</translation>
    </message>
    <message>
        <source>Enter roll in form of &quot;AdB+C&quot;.</source>
        <translation>Wurf in der Form „AdB+C“ eingeben.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>frmMessageList</name>
    <message numerus="yes">
        <source>%n more message(s) of this load:</source>
        <translation>
            <numerusform>%n weitere Meldung dieses Ladevorgangs:</numerusform>
            <numerusform>%n weitere Meldungen dieses Ladevorgangs:</numerusform>
        </translation>
    </message>
    <message>
        <source>(%1 more not listed)</source>
        <translation>(%1 weitere nicht aufgeführt)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>frmNeighbourTypes</name>
    <message>
        <source>Neighbour Types</source>
        <translation>Nachbartypen</translation>
    </message>
    <message>
        <source>&amp;Above:</source>
        <translation>&amp;Oben:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Rechts:</translation>
    </message>
    <message>
        <source>&amp;Below:</source>
        <translation>&amp;Unten:</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <source>Board types this sheet accepts beside it:</source>
        <translation>Kartentypen, die dieses Kartenblatt neben sich zulässt:</translation>
    </message>
</context>
<context>
    <name>frmNewGame</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Players, in the order they move:</source>
        <translation>Spieler, in der Reihenfolge ihrer Züge:</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Add &amp;Player</source>
        <translation>Spieler &amp;hinzufügen</translation>
    </message>
    <message>
        <source>At this &amp;keyboard:</source>
        <translation>An dieser &amp;Tastatur:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Colour of player %1</source>
        <translation>Farbe von Spieler %1</translation>
    </message>
    <message>
        <source>Player Colour</source>
        <translation>Spielerfarbe</translation>
    </message>
</context>
<context>
    <name>frmNewMapSheet</name>
    <message>
        <source>New Map Sheet</source>
        <translation>Neues Kartenblatt</translation>
    </message>
    <message>
        <source>&amp;Width (hexes):</source>
        <translation>&amp;Breite (Hexfelder):</translation>
    </message>
    <message>
        <source>&amp;Height (hexes):</source>
        <translation>&amp;Höhe (Hexfelder):</translation>
    </message>
    <message>
        <source>&amp;Board type:</source>
        <translation>&amp;Kartentyp:</translation>
    </message>
</context>
<context>
    <name>frmObject</name>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Down and Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Down and Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Up and Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Up and Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Edit Object</source>
        <translation>Objekt bearbeiten</translation>
    </message>
    <message>
        <source>Add Object</source>
        <translation>Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Facing:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>&amp;CHANGE</source>
        <translation>Ä&amp;NDERN</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>Image Set:</source>
        <translation>Bildsatz:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Select Object Color</source>
        <translation>Objektfarbe wählen</translation>
    </message>
</context>
<context>
    <name>frmPaper</name>
    <message>
        <source>Distance between two opposite flat sides of a hex on paper</source>
        <translation>Abstand zweier gegenüberliegender flacher Seiten eines Hexfelds auf dem Papier</translation>
    </message>
    <message>
        <source>&amp;Hex size:</source>
        <translation>&amp;Hexfeldgröße:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Neighbouring pages show this much of the map twice, for trimming and taping</source>
        <translation>Benachbarte Seiten zeigen so viel von der Karte doppelt, zum Zuschneiden und Zusammenkleben</translation>
    </message>
    <message>
        <source>Page &amp;overlap:</source>
        <translation>Seiten&amp;überlappung:</translation>
    </message>
</context>
<context>
    <name>frmRules</name>
    <message>
        <source>Entering another class:</source>
        <translation>Betreten einer anderen Klasse:</translation>
    </message>
    <message>
        <source>The cost to enter a hex of a class the table leaves at &quot;default&quot;.</source>
        <translation>Die Kosten, ein Hexfeld einer Klasse zu betreten, die die Tabelle auf „Standard“ lässt.</translation>
    </message>
    <message>
        <source>Turning by one side:</source>
        <translation>Drehen um eine Seite:</translation>
    </message>
    <message>
        <source>The cost of turning to the next side.</source>
        <translation>Die Kosten, sich zur nächsten Seite zu drehen.</translation>
    </message>
    <message>
        <source>Along a road:</source>
        <translation>Entlang einer Straße:</translation>
    </message>
    <message>
        <source>The cost to enter a hex whose road joins the road of the hex left.</source>
        <translation>Die Kosten, ein Hexfeld zu betreten, dessen Straße an die Straße des verlassenen Hexfelds anschließt.</translation>
    </message>
    <message>
        <source>Per level up:</source>
        <translation>Je Stufe aufwärts:</translation>
    </message>
    <message>
        <source>Added for every level a move climbs.</source>
        <translation>Kommt für jede Stufe hinzu, die ein Zug hinaufsteigt.</translation>
    </message>
    <message>
        <source>Per level down:</source>
        <translation>Je Stufe abwärts:</translation>
    </message>
    <message>
        <source>Added for every level a move descends.</source>
        <translation>Kommt für jede Stufe hinzu, die ein Zug hinabsteigt.</translation>
    </message>
    <message>
        <source>Highest climb:</source>
        <translation>Größter Anstieg:</translation>
    </message>
    <message>
        <source>A move up more levels than this cannot be made.</source>
        <translation>Ein Zug, der mehr Stufen hinaufführt, ist nicht möglich.</translation>
    </message>
    <message>
        <source>Eye height:</source>
        <translation>Augenhöhe:</translation>
    </message>
    <message>
        <source>How far above its hex a unit&apos;s eye stands.</source>
        <translation>Wie hoch über ihrem Hexfeld das Auge einer Einheit liegt.</translation>
    </message>
    <message>
        <source>Sight blocked at cost:</source>
        <translation>Sicht blockiert ab Kosten:</translation>
    </message>
    <message>
        <source>Sight is blocked where the sight costs add up to this (0: never).</source>
        <translation>Die Sicht ist blockiert, wo die Sichtkosten zusammen diesen Wert erreichen (0: nie).</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Terrain classes: what entering a hex costs, whether it can be entered, how high its terrain stands and what looking through it costs.</source>
        <translation>Geländeklassen: was das Betreten eines Hexfelds kostet, ob es betreten werden kann, wie hoch sein Gelände ist und was die Sicht hindurch kostet.</translation>
    </message>
    <message>
        <source>Terrain class</source>
        <translation>Geländeklasse</translation>
    </message>
    <message>
        <source>Move cost</source>
        <translation>Bewegungskosten</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>Unpassierbar</translation>
    </message>
    <message>
        <source>Sight height</source>
        <translation>Sichthöhe</translation>
    </message>
    <message>
        <source>Sight cost</source>
        <translation>Sichtkosten</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Sight</source>
        <translation>Sicht</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Vorgaben</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>The file could not be read (it is missing, not a regular file, or too large).</source>
        <translation>Die Datei konnte nicht gelesen werden (sie fehlt, ist keine reguläre Datei oder ist zu groß).</translation>
    </message>
    <message>
        <source>Save Rules As</source>
        <translation>Regeln speichern unter</translation>
    </message>
    <message>
        <source>Load Rules</source>
        <translation>Regeln laden</translation>
    </message>
    <message>
        <source>Rules files (*.json)</source>
        <translation>Regeldateien (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The rules in &apos;%1&apos; were not loaded: %2</source>
        <translation>Die Regeln in „%1“ wurden nicht geladen: %2</translation>
    </message>
    <message>
        <source>The rules were not saved to &apos;%1&apos;: %2</source>
        <translation>Die Regeln wurden nicht in „%1“ gespeichert: %2</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>Host Table</source>
        <translation>Tisch eröffnen</translation>
    </message>
    <message>
        <source>Join Table</source>
        <translation>An einen Tisch setzen</translation>
    </message>
    <message>
        <source>Play this game with players elsewhere, in a chat room of an XMPP server.</source>
        <translation>Dieses Spiel mit Spielern an anderen Orten spielen, in einem Chatraum eines XMPP-Servers.</translation>
    </message>
    <message>
        <source>Sit down at a game held in a chat room of an XMPP server.</source>
        <translation>An einem Spiel teilnehmen, das in einem Chatraum eines XMPP-Servers stattfindet.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>&amp;Account:</source>
        <translation>&amp;Konto:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>R&amp;emember the password in the desktop&apos;s keyring</source>
        <translation>Passwort im Schlüsselbund der Arbeitsumgebung &amp;merken</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>the account&apos;s own (or host:port)</source>
        <translation>der des Kontos (oder Host:Port)</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>Ser&amp;ver:</translation>
    </message>
    <message>
        <source>Certificate to trust</source>
        <translation>Vertrauenswürdiges Zertifikat</translation>
    </message>
    <message>
        <source>only for a server with a certificate of its own</source>
        <translation>nur für einen Server mit eigenem Zertifikat</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Certificate:</source>
        <translation>&amp;Zertifikat:</translation>
    </message>
    <message>
        <source>Certificates (*.crt *.pem);;All Files (*)</source>
        <translation>Zertifikate (*.crt *.pem);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>&amp;Room:</source>
        <translation>&amp;Raum:</translation>
    </message>
    <message>
        <source>Room password</source>
        <translation>Raumpasswort</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>Room pass&amp;word:</source>
        <translation>Raumpass&amp;wort:</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Zuschauen</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>&amp;You play:</source>
        <translation>&amp;Sie spielen:</translation>
    </message>
    <message>
        <source>S&amp;it as:</source>
        <translation>Spielen &amp;als:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Eröffnen</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>The account is written user@server.</source>
        <translation>Ein Konto schreibt sich Benutzer@Server.</translation>
    </message>
    <message>
        <source>The account needs its password.</source>
        <translation>Das Konto braucht sein Passwort.</translation>
    </message>
    <message>
        <source>The server is written host or host:port.</source>
        <translation>Ein Server schreibt sich Host oder Host:Port.</translation>
    </message>
    <message>
        <source>The room is written name@service.</source>
        <translation>Ein Raum schreibt sich Name@Dienst.</translation>
    </message>
</context>
<context>
    <name>frmUnderlay</name>
    <message>
        <source>Underlay Image</source>
        <translation>Unterlegtes Bild</translation>
    </message>
    <message>
        <source>No picture chosen.</source>
        <translation>Kein Bild gewählt.</translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation>&amp;Bild...</translation>
    </message>
    <message>
        <source>Click the centres of two hexes of the picture, far apart, and name each: its label as the status line shows it (0305), or its column and row (3,5).</source>
        <translation>Klicken Sie die Mittelpunkte zweier weit auseinanderliegender Hexfelder des Bildes an und benennen Sie jedes: mit seiner Bezeichnung, wie die Statuszeile sie zeigt (0305), oder mit Spalte und Zeile (3,5).</translation>
    </message>
    <message>
        <source>click the picture, or type x, y</source>
        <translation>ins Bild klicken oder x, y eingeben</translation>
    </message>
    <message>
        <source>The hex&apos;s centre in the picture, in its pixels from the top left corner</source>
        <translation>Der Mittelpunkt des Hexfelds im Bild, in dessen Pixeln von der linken oberen Ecke</translation>
    </message>
    <message>
        <source>at</source>
        <translation>auf</translation>
    </message>
    <message>
        <source>&amp;First hex:</source>
        <translation>&amp;Erstes Hexfeld:</translation>
    </message>
    <message>
        <source>&amp;Second hex:</source>
        <translation>&amp;Zweites Hexfeld:</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Deckkraft:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>The picture is too large (more than 100 million pixels).</source>
        <translation>Das Bild ist zu groß (mehr als 100 Millionen Pixel).</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1.</source>
        <translation>Das Bild kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Choose a picture first.</source>
        <translation>Wählen Sie zuerst ein Bild.</translation>
    </message>
    <message>
        <source>Click the centres of two hexes of the picture.</source>
        <translation>Klicken Sie die Mittelpunkte zweier Hexfelder des Bildes an.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no hex of the battlefield.</source>
        <translation>„%1“ bezeichnet kein Hexfeld des Schlachtfelds.</translation>
    </message>
    <message>
        <source>Name two different hexes.</source>
        <translation>Nennen Sie zwei verschiedene Hexfelder.</translation>
    </message>
    <message>
        <source>Click two points of the picture that lie apart.</source>
        <translation>Klicken Sie zwei auseinanderliegende Punkte des Bildes an.</translation>
    </message>
</context>
</TS>
