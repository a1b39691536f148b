<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>
Exit status, the same rule for every command:
  0   success
  1   the command did its work, but faults in records were reported
      (hexes skipped, defaults used, or a game&apos;s record cut short at a
      bad line); --path found no way; or a roll was not valid
  2   the command could not do its work: a file could not be loaded (the
      load stopped, or it gave no battlefield), memory ran out, its output
      could not be written, or a game&apos;s record was changed
  64  the command line was wrong (for --measure and --path also: a hex
      off the battlefield, or a rules file that cannot be read or is not
      valid; for --replay: a step past the end of the game)
</source>
        <translation>
Rückgabewert, dieselbe Regel für jeden Befehl:
  0   Erfolg
  1   der Befehl hat seine Arbeit getan, aber Fehler in Datensätzen wurden
      gemeldet (Hexfelder übersprungen, Vorgaben verwendet oder die
      Aufzeichnung eines Spiels an einer fehlerhaften Zeile abgeschnitten);
      --path hat keinen Weg gefunden; oder ein Wurf war ungültig
  2   der Befehl konnte seine Arbeit nicht tun: eine Datei ließ sich nicht
      laden (das Laden brach ab oder ergab kein Schlachtfeld), der Speicher
      reichte nicht, die Ausgabe ließ sich nicht schreiben, oder die
      Aufzeichnung eines Spiels wurde verändert
  64  die Befehlszeile war falsch (bei --measure und --path auch: ein
      Hexfeld außerhalb des Schlachtfelds oder eine Regeldatei, die sich
      nicht lesen lässt oder ungültig ist; bei --replay: ein Schritt nach
      dem Ende des Spiels)
</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Die Version des Programms anzeigen.</translation>
    </message>
    <message>
        <source>Load each FILE alone and print every message it shows.</source>
        <translation>Jede Datei FILE für sich laden und jede Meldung ausgeben, die sie zeigt.</translation>
    </message>
    <message>
        <source>Build a battlefield of A x D areas from the AREA files (each PATH[:flip][:mirror]) and save it.</source>
        <translation>Ein Schlachtfeld aus A x D Bereichen aus den AREA-Dateien (jede PATH[:flip][:mirror]) bauen und speichern.</translation>
    </message>
    <message>
        <source>Scenario file written by --build.</source>
        <translation>Von --build geschriebene Szenariodatei.</translation>
    </message>
    <message>
        <source>Roll dice written AdB+C and print the result.</source>
        <translation>Würfel in der Form AdB+C werfen und das Ergebnis ausgeben.</translation>
    </message>
    <message>
        <source>Draw the battlefield of FILE into a PNG image.</source>
        <translation>Das Schlachtfeld von FILE in ein PNG-Bild zeichnen.</translation>
    </message>
    <message>
        <source>Zoom level 1 to 11 for --export-image (8).</source>
        <translation>Zoomstufe 1 bis 11 für --export-image (8).</translation>
    </message>
    <message>
        <source>For --export-image: fit the whole battlefield into N x N pixels (a preview; its longer side is N).</source>
        <translation>Für --export-image: das ganze Schlachtfeld in N x N Pixel einpassen (eine Vorschau; ihre längere Seite ist N).</translation>
    </message>
    <message>
        <source>--measure FROM TO FILE: print the range, the line of hexes and what it crosses from hex FROM to hex TO of FILE (each a label such as A0305 or &quot;X,Y&quot;).</source>
        <translation>--measure FROM TO FILE: die Entfernung, die Linie der Hexfelder und was sie kreuzt vom Hexfeld FROM zum Hexfeld TO von FILE ausgeben (jedes eine Bezeichnung wie A0305 oder &quot;X,Y&quot;).</translation>
    </message>
    <message>
        <source>--path FROM TO FILE: print the cost, the hexes and the final facing of the cheapest move from hex FROM to hex TO of FILE.</source>
        <translation>--path FROM TO FILE: die Kosten, die Hexfelder und die letzte Ausrichtung der günstigsten Bewegung vom Hexfeld FROM zum Hexfeld TO von FILE ausgeben.</translation>
    </message>
    <message>
        <source>Rules file (JSON) for --measure and --path; with it, or with --facing, --measure also prints the sight verdict and the arc.</source>
        <translation>Regeldatei (JSON) für --measure und --path; mit ihr oder mit --facing gibt --measure auch das Urteil über die Sichtlinie und den Bogen aus.</translation>
    </message>
    <message>
        <source>Facing 1 to 6 (0: none) of the unit on FROM for --measure and --path (else that of a unit standing there).</source>
        <translation>Ausrichtung 1 bis 6 (0: keine) der Einheit auf FROM für --measure und --path (sonst die einer dort stehenden Einheit).</translation>
    </message>
    <message>
        <source>Print the battlefield of FILE at table scale into a PDF file.</source>
        <translation>Das Schlachtfeld von FILE im Maßstab des Spieltischs in eine PDF-Datei drucken.</translation>
    </message>
    <message>
        <source>Hex size across the flats in millimetres, 10 to 60, for --export-pdf (25.4).</source>
        <translation>Größe eines Hexfelds von Kante zu Kante in Millimetern, 10 bis 60, für --export-pdf (25.4).</translation>
    </message>
    <message>
        <source>Paper for --export-pdf: A4, A3, Letter or Legal (A4).</source>
        <translation>Papier für --export-pdf: A4, A3, Letter oder Legal (A4).</translation>
    </message>
    <message>
        <source>Landscape pages for --export-pdf.</source>
        <translation>Seiten im Querformat für --export-pdf.</translation>
    </message>
    <message>
        <source>Overlap of neighbouring pages in millimetres for --export-pdf (10).</source>
        <translation>Überlappung benachbarter Seiten in Millimetern für --export-pdf (10).</translation>
    </message>
    <message>
        <source>List the steps of a game: number, turn, player, what.</source>
        <translation>Die Schritte eines Spiels auflisten: Nummer, Zug, Spieler, was.</translation>
    </message>
    <message>
        <source>Write the battlefield of a game after step N (--step N, 0 = the start; the last step without it) to -o OUT.scn.</source>
        <translation>Das Schlachtfeld eines Spiels nach Schritt N (--step N, 0 = der Anfang; ohne die Option der letzte Schritt) nach -o OUT.scn schreiben.</translation>
    </message>
    <message>
        <source>Step number for --replay.</source>
        <translation>Nummer des Schritts für --replay.</translation>
    </message>
    <message>
        <source>Join the shared table in the chat room ROOM (name@service): with -o OUT.skg as a watcher that writes its game and leaves; without it, in the window.</source>
        <translation>Dem gemeinsamen Tisch im Chatraum ROOM (name@service) beitreten: mit -o OUT.skg als Zuschauer, der das Spiel schreibt und geht; ohne die Option im Fenster.</translation>
    </message>
    <message>
        <source>Start the window hosting FILE (a game; a new game when FILE is a scenario or map sheet) at the shared table in the chat room ROOM.</source>
        <translation>Das Fenster starten, das FILE (ein Spiel; ein neues Spiel, wenn FILE ein Szenario oder Kartenblatt ist) am gemeinsamen Tisch im Chatraum ROOM eröffnet.</translation>
    </message>
    <message>
        <source>The XMPP account (user@server) for --join and --host.</source>
        <translation>Das XMPP-Konto (benutzer@server) für --join und --host.</translation>
    </message>
    <message>
        <source>The XMPP server for --join and --host, when not the account&apos;s own: HOST or HOST:PORT.</source>
        <translation>Der XMPP-Server für --join und --host, wenn es nicht der des Kontos ist: HOST oder HOST:PORT.</translation>
    </message>
    <message>
        <source>A certificate to trust for the server of --join and --host, besides the system&apos;s.</source>
        <translation>Ein Zertifikat, dem für den Server von --join und --host neben denen des Systems vertraut wird.</translation>
    </message>
    <message>
        <source>A file whose first line is the account&apos;s password, for --join and --host (else the desktop&apos;s keyring, else the window asks).</source>
        <translation>Eine Datei, deren erste Zeile das Passwort des Kontos ist, für --join und --host (sonst der Schlüsselbund der Arbeitsumgebung, sonst fragt das Fenster).</translation>
    </message>
    <message>
        <source>How long --join -o waits for the game (30).</source>
        <translation>Wie lange --join -o auf das Spiel wartet (30).</translation>
    </message>
    <message>
        <source>--check needs at least one FILE</source>
        <translation>--check braucht mindestens eine Datei FILE</translation>
    </message>
    <message>
        <source>--build needs --output OUT.scn and the AREA files</source>
        <translation>--build braucht --output OUT.scn und die AREA-Dateien</translation>
    </message>
    <message>
        <source>--measure needs FROM, TO and one FILE</source>
        <translation>--measure braucht FROM, TO und eine Datei FILE</translation>
    </message>
    <message>
        <source>--path needs FROM, TO and one FILE</source>
        <translation>--path braucht FROM, TO und eine Datei FILE</translation>
    </message>
    <message>
        <source>--record takes one GAME.skg</source>
        <translation>--record nimmt eine GAME.skg</translation>
    </message>
    <message>
        <source>--replay needs one GAME.skg and -o OUT.scn</source>
        <translation>--replay braucht eine GAME.skg und -o OUT.scn</translation>
    </message>
    <message>
        <source>Skirmark Mapping System: lays out and shows hex-grid battlefields from map sheets.</source>
        <translation>Skirmark Mapping System: setzt Schlachtfelder mit Hexfeldraster aus Kartenblättern zusammen und zeigt sie.</translation>
    </message>
    <message>
        <source>Map or scenario file(s).</source>
        <translation>Karten- oder Szenariodatei(en).</translation>
    </message>
    <message>
        <source>--%1 belongs to --%2</source>
        <translation>--%1 gehört zu --%2</translation>
    </message>
    <message>
        <source> or --</source>
        <translation> oder --</translation>
    </message>
    <message>
        <source>--export-pdf needs one FILE</source>
        <translation>--export-pdf braucht eine Datei FILE</translation>
    </message>
    <message>
        <source>--export-image --size needs one FILE and N from 1 to %1, without --zoom</source>
        <translation>--export-image --size braucht eine Datei FILE und N von 1 bis %1, ohne --zoom</translation>
    </message>
    <message>
        <source>--export-image needs one FILE and a zoom level from 1 to 11</source>
        <translation>--export-image braucht eine Datei FILE und eine Zoomstufe von 1 bis 11</translation>
    </message>
    <message>
        <source>--join needs ROOM, --jid JID and -o OUT.skg</source>
        <translation>--join braucht ROOM, --jid JID und -o OUT.skg</translation>
    </message>
    <message>
        <source>give at most one FILE to open</source>
        <translation>höchstens eine Datei FILE zum Öffnen angeben</translation>
    </message>
    <message>
        <source>%1 gave no battlefield to %2</source>
        <translation>%1 ergab kein Schlachtfeld %2</translation>
    </message>
    <message>
        <source>export</source>
        <translation>zum Exportieren</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>für eine Vorschau</translation>
    </message>
    <message>
        <source>not enough memory for a preview of %1 pixels</source>
        <translation>nicht genug Speicher für eine Vorschau von %1 Pixeln</translation>
    </message>
    <message>
        <source>the preview could not be made</source>
        <translation>die Vorschau ließ sich nicht erstellen</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>--paper %1: the paper must be A4, A3, Letter or Legal.</source>
        <translation>--paper %1: Das Papier muss A4, A3, Letter oder Legal sein.</translation>
    </message>
    <message>
        <source>measure on</source>
        <translation>zum Messen</translation>
    </message>
    <message>
        <source>cannot read the rules file %1: %2</source>
        <translation>die Regeldatei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>rules file %1: %2</source>
        <translation>Regeldatei %1: %2</translation>
    </message>
    <message>
        <source>--facing needs a side from 1 to 6 (or 0 for none), not %1</source>
        <translation>--facing braucht eine Seite von 1 bis 6 (oder 0 für keine), nicht %1</translation>
    </message>
    <message>
        <source>%1 is no hex of the battlefield (give a label such as %2 or &quot;X,Y&quot; with X from 1 to %3 and Y from 1 to %4)</source>
        <translation>%1 ist kein Hexfeld des Schlachtfelds (geben Sie eine Bezeichnung wie %2 oder &quot;X,Y&quot; mit X von 1 bis %3 und Y von 1 bis %4 an)</translation>
    </message>
    <message>
        <source>plan a move on</source>
        <translation>zum Planen einer Bewegung</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>&apos;%1&apos; lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>--step needs a step number (0 = the start)</source>
        <translation>--step braucht eine Schrittnummer (0 = der Anfang)</translation>
    </message>
    <message>
        <source>the game has %1 steps; there is no step %2</source>
        <translation>das Spiel hat %1 Schritte; es gibt keinen Schritt %2</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>%1 lässt sich nicht starten: %2</translation>
    </message>
    <message>
        <source>--build needs a size AxD with 1 to %1 areas across and down, not &apos;%2&apos;</source>
        <translation>--build braucht eine Größe AxD mit 1 bis %1 Bereichen quer und hinunter, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--build %1 needs %2 AREA file(s), %3 given</source>
        <translation>--build %1 braucht %2 AREA-Datei(en), %3 angegeben</translation>
    </message>
    <message>
        <source>--build needs --output OUT.scn</source>
        <translation>--build braucht --output OUT.scn</translation>
    </message>
    <message>
        <source>AREA &apos;%1&apos; names no file</source>
        <translation>AREA &apos;%1&apos; nennt keine Datei</translation>
    </message>
    <message>
        <source>AREA &apos;%1&apos; ends in a suffix other than :flip and :mirror (each at most once)</source>
        <translation>AREA &apos;%1&apos; endet auf eine andere Endung als :flip und :mirror (jede höchstens einmal)</translation>
    </message>
    <message>
        <source>--server needs HOST or HOST:PORT, not %1</source>
        <translation>--server braucht HOST oder HOST:PORT, nicht %1</translation>
    </message>
    <message>
        <source>--jid needs an account written user@server, not %1</source>
        <translation>--jid braucht ein Konto in der Form benutzer@server, nicht %1</translation>
    </message>
    <message>
        <source>--join needs a room written name@service, not %1</source>
        <translation>--join braucht einen Raum in der Form name@dienst, nicht %1</translation>
    </message>
    <message>
        <source>--seconds needs a number from 1 to 3600, not %1</source>
        <translation>--seconds braucht eine Zahl von 1 bis 3600, nicht %1</translation>
    </message>
    <message>
        <source>--join with -o needs --password-file FILE for %1</source>
        <translation>--join mit -o braucht --password-file FILE für %1</translation>
    </message>
    <message>
        <source>cannot read the password file %1</source>
        <translation>die Passwortdatei %1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the table at %1 refused: %2</source>
        <translation>der Tisch in %1 hat abgelehnt: %2</translation>
    </message>
    <message>
        <source>no game came from the table at %1 in time</source>
        <translation>vom Tisch in %1 kam nicht rechtzeitig ein Spiel</translation>
    </message>
    <message>
        <source>no game came from the table at %1: %2</source>
        <translation>vom Tisch in %1 kam kein Spiel: %2</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Turn %1: %2</source>
        <translation>Zug %1: %2</translation>
    </message>
</context>
<context>
    <name>HexWords</name>
    <message>
        <source>Clear</source>
        <translation>Offenes Gelände</translation>
    </message>
    <message>
        <source>Asteroid</source>
        <translation>Asteroid</translation>
    </message>
    <message>
        <source>Concrete</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planet</translation>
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
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Rough</source>
        <translation>Unwegsam</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Road</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation>Atmosphäre</translation>
    </message>
    <message>
        <source>Gravity Well (Stength %1)</source>
        <translation>Schwerkraftschacht (Stärke %1)</translation>
    </message>
    <message>
        <source>, Elevation %1</source>
        <translation>, Höhe %1</translation>
    </message>
    <message>
        <source>, highest between %1 at %2</source>
        <translation>, dazwischen am höchsten %1 bei %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>no terrain</source>
        <translation>kein Gelände</translation>
    </message>
    <message>
        <source>Range %1: %2 to %3 | elevation %4 to %5%6 | crosses %7</source>
        <translation>Entfernung %1: %2 bis %3 | Höhe %4 bis %5%6 | kreuzt %7</translation>
    </message>
</context>
<context>
    <name>RecoveryJournal</name>
    <message>
        <source>Recover the unsaved changes from %1?</source>
        <translation>Die ungespeicherten Änderungen von %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>Die ungespeicherten Änderungen an %1 von %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>Recover Changes</source>
        <translation>Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>the journal is damaged (%1)</source>
        <translation>das Journal ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>the journal cannot be read</source>
        <translation>das Journal lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>The unsaved changes cannot be recovered: %1. The journal is kept as &apos;%2&apos;.</source>
        <translation>Die ungespeicherten Änderungen lassen sich nicht wiederherstellen: %1. Das Journal bleibt als &apos;%2&apos; erhalten.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has changed since</source>
        <translation>&apos;%1&apos; wurde seitdem verändert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be read</source>
        <translation>&apos;%1&apos; lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; did not open</source>
        <translation>&apos;%1&apos; ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>the game it was made on does not read</source>
        <translation>das Spiel, an dem sie gemacht wurden, lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the game did not open</source>
        <translation>das Spiel ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>the battlefield it was made on did not open</source>
        <translation>das Schlachtfeld, an dem sie gemacht wurden, ließ sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>Remembered</name>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>größer als %1 Bytes</translation>
    </message>
    <message>
        <source>the settings file %1 is ignored (%2); defaults are used and the file is kept</source>
        <translation>die Einstellungsdatei %1 wird nicht beachtet (%2); die Vorgaben gelten, und die Datei bleibt erhalten</translation>
    </message>
</context>
<context>
    <name>ReplayBar</name>
    <message>
        <source>First: the start of the game</source>
        <translation>Erster: der Anfang des Spiels</translation>
    </message>
    <message>
        <source>Back one step</source>
        <translation>Einen Schritt zurück</translation>
    </message>
    <message>
        <source>Forward one step</source>
        <translation>Einen Schritt vor</translation>
    </message>
    <message>
        <source>Last: the game as it stands</source>
        <translation>Letzter: das Spiel, wie es steht</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>&amp;Bookmarks:</source>
        <translation>&amp;Lesezeichen:</translation>
    </message>
    <message>
        <source>Add Book&amp;mark...</source>
        <translation>Lesezeichen &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Continue from Here</source>
        <translation>Von hier &amp;weiterspielen</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Lesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Name of the battlefield after step %1:</source>
        <translation>Name des Schlachtfelds nach Schritt %1:</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>%1 (step %2)</source>
        <translation>%1 (Schritt %2)</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>RulesTools</name>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Plan Move</source>
        <translation>Bewegung planen</translation>
    </message>
    <message>
        <source>Movement points of %1:</source>
        <translation>Bewegungspunkte von %1:</translation>
    </message>
    <message>
        <source>Select a unit first: click it on the map, then choose Plan Move.</source>
        <translation>Wählen Sie zuerst eine Einheit: Klicken Sie sie auf der Karte an und wählen Sie dann Bewegung planen.</translation>
    </message>
    <message>
        <source>the unit on %1</source>
        <translation>die Einheit auf %1</translation>
    </message>
    <message>
        <source>Plan Move: %1 hexes within %2 points of %3. Point at one for the way there, click to move, Esc to stop.</source>
        <translation>Bewegung planen: %1 Hexfelder innerhalb von %2 Punkten für %3. Zeigen Sie auf eines für den Weg dorthin, klicken Sie zum Bewegen, Esc beendet.</translation>
    </message>
    <message>
        <source>Plan Move: %1 is out of reach with %2 points.</source>
        <translation>Bewegung planen: %1 ist mit %2 Punkten nicht erreichbar.</translation>
    </message>
    <message>
        <source>Plan Move to %1: cost %2 of %3, facing %4 | %5</source>
        <translation>Bewegung nach %1 planen: Kosten %2 von %3, Ausrichtung %4 | %5</translation>
    </message>
    <message>
        <source>Moved to %1 for %2 points.</source>
        <translation>Nach %1 bewegt, für %2 Punkte.</translation>
    </message>
</context>
<context>
    <name>ScenarioDocument</name>
    <message>
        <source>Move Object</source>
        <translation>Objekt verschieben</translation>
    </message>
    <message>
        <source>Move Objects</source>
        <translation>Objekte verschieben</translation>
    </message>
</context>
<context>
    <name>SheetEditor</name>
    <message>
        <source>Terrain</source>
        <translation>Gelände</translation>
    </message>
    <message>
        <source>Draw Road</source>
        <translation>Straße zeichnen</translation>
    </message>
    <message>
        <source>Draw Creek</source>
        <translation>Bach zeichnen</translation>
    </message>
    <message>
        <source>Change Elevation</source>
        <translation>Höhe ändern</translation>
    </message>
    <message>
        <source>Erase Terrain</source>
        <translation>Gelände löschen</translation>
    </message>
    <message>
        <source>Paint %1</source>
        <translation>%1 malen</translation>
    </message>
    <message>
        <source>    Paste: click to place 1 hex, Esc drops it</source>
        <translation>    Einfügen: Klicken setzt 1 Hexfeld, Esc verwirft es</translation>
    </message>
    <message>
        <source>    Paste: click to place %1 hexes, Esc drops them</source>
        <translation>    Einfügen: Klicken setzt %1 Hexfelder, Esc verwirft sie</translation>
    </message>
    <message>
        <source>    Tool: %1</source>
        <translation>    Werkzeug: %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Fill with %1</source>
        <translation>Mit %1 füllen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete Hexes</source>
        <translation>Hexfelder löschen</translation>
    </message>
    <message>
        <source>The clipboard holds no map hexes to paste. %1</source>
        <translation>Die Zwischenablage enthält keine Hexfelder einer Karte zum Einfügen. %1</translation>
    </message>
    <message>
        <source>1 record skipped: </source>
        <translation>1 Datensatz übersprungen: </translation>
    </message>
    <message>
        <source>%1 records skipped: </source>
        <translation>%1 Datensätze übersprungen: </translation>
    </message>
    <message>
        <source>Flip Selection</source>
        <translation>Auswahl umdrehen</translation>
    </message>
    <message>
        <source>Mirror Selection</source>
        <translation>Auswahl spiegeln</translation>
    </message>
    <message>
        <source>Underlay Image</source>
        <translation>Unterlegbild</translation>
    </message>
    <message>
        <source>Choose the Picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Pictures (*.png;*.jpg;*.jpeg)|*.png;*.jpg;*.jpeg|All Files (*.*)|*.*</source>
        <translation>Bilder (*.png;*.jpg;*.jpeg)|*.png;*.jpg;*.jpeg|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Skirmark Mapping System</source>
        <translation>Skirmark Mapping System</translation>
    </message>
    <message>
        <source>Recent scenarios</source>
        <translation>Zuletzt geöffnete Szenarien</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Read the User Guide (ReadMe.txt)</source>
        <translation>Das Benutzerhandbuch lesen (ReadMe.txt)</translation>
    </message>
</context>
<context>
    <name>TableLink</name>
    <message>
        <source>At the table:</source>
        <translation>Am Tisch:</translation>
    </message>
    <message>
        <source>Players at the table</source>
        <translation>Spieler am Tisch</translation>
    </message>
    <message>
        <source>The table&apos;s log</source>
        <translation>Protokoll des Tischs</translation>
    </message>
    <message>
        <source>Say something to the table, then Enter</source>
        <translation>Dem Tisch etwas sagen, dann Eingabe</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Show my &amp;measurements to the table</source>
        <translation>&amp;Meine Messungen dem Tisch zeigen</translation>
    </message>
    <message>
        <source>%1 measures from %2 to %3.</source>
        <translation>%1 misst von %2 nach %3.</translation>
    </message>
    <message>
        <source>The table&apos;s game came: %1 steps.</source>
        <translation>Das Spiel des Tischs ist da: %1 Schritte.</translation>
    </message>
    <message>
        <source>Your step was not made (%1): the table&apos;s game is shown. Make it again if it still fits.</source>
        <translation>Ihr Schritt wurde nicht ausgeführt (%1): Das Spiel des Tischs wird gezeigt. Führen Sie ihn erneut aus, wenn er noch passt.</translation>
    </message>
    <message>
        <source>At the table.</source>
        <translation>Am Tisch.</translation>
    </message>
    <message>
        <source>Away from the table: %1 Trying again.</source>
        <translation>Vom Tisch getrennt: %1 Neuer Versuch.</translation>
    </message>
    <message>
        <source>Away from the table: %1</source>
        <translation>Vom Tisch getrennt: %1</translation>
    </message>
    <message>
        <source>Left the table.</source>
        <translation>Tisch verlassen.</translation>
    </message>
    <message>
        <source>The table refused this seat: %1</source>
        <translation>Der Tisch hat diesen Platz abgelehnt: %1</translation>
    </message>
    <message>
        <source>Steps made at a table stay: the table&apos;s game is shown.</source>
        <translation>An einem Tisch gemachte Schritte bleiben: Das Spiel des Tischs wird gezeigt.</translation>
    </message>
    <message>
        <source>You watch this table: only players with a chair make steps.</source>
        <translation>Sie schauen an diesem Tisch zu: Nur Spieler mit einem Platz machen Schritte.</translation>
    </message>
    <message>
        <source>: plays %1</source>
        <translation>: spielt %1</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>: watches</source>
        <translation>: schaut zu</translation>
    </message>
    <message>
        <source>Passed over a ruler from %1: no hex of this battlefield has those labels.</source>
        <translation>Ein Lineal von %1 übergangen: Kein Hexfeld dieses Schlachtfelds trägt diese Bezeichnungen.</translation>
    </message>
</context>
<context>
    <name>UnitPaletteDock</name>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
</context>
<context>
    <name>frmMap</name>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo, then the step it takes back or makes again</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Delete Object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <source>Save Scenario</source>
        <translation>Szenario speichern</translation>
    </message>
    <message>
        <source>Skirmark Scenario Files (*.scn)|*.scn|All Files (*.*)|*.*|Map Sheets (*.map)|*.map|Games (*.skg)|*.skg</source>
        <translation>Skirmark-Szenariodateien (*.scn)|*.scn|Alle Dateien (*.*)|*.*|Kartenblätter (*.map)|*.map|Spiele (*.skg)|*.skg</translation>
    </message>
    <message>
        <source>&amp;Recent Scenarios</source>
        <translation>&amp;Zuletzt geöffnete Szenarien</translation>
    </message>
    <message>
        <source>Open Scenario</source>
        <translation>Szenario öffnen</translation>
    </message>
    <message>
        <source>File not found: &apos;%1&apos;.</source>
        <translation>Datei nicht gefunden: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Skirmark Game Files (*.skg)|*.skg|All Files (*.*)|*.*</source>
        <translation>Skirmark-Spieldateien (*.skg)|*.skg|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>1 new step by %1: Game &gt; Replay to watch it</source>
        <translation>1 neuer Schritt von %1: Spiel &gt; Wiedergabe zeigt ihn</translation>
    </message>
    <message>
        <source>%1 new steps by %2: Game &gt; Replay to watch them</source>
        <translation>%1 neue Schritte von %2: Spiel &gt; Wiedergabe zeigt sie</translation>
    </message>
    <message>
        <source>The record was changed: Game &gt; Replay, Continue from Here to play on from a step.</source>
        <translation>Die Aufzeichnung wurde verändert: Spiel &gt; Wiedergabe, Von hier weiterspielen, um ab einem Schritt weiterzuspielen.</translation>
    </message>
    <message>
        <source>An earlier step is shown: go to the last step, or Continue from Here, to play on.</source>
        <translation>Ein früherer Schritt wird gezeigt: Gehen Sie zum letzten Schritt oder wählen Sie Von hier weiterspielen, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>New game: %1</source>
        <translation>Neues Spiel: %1</translation>
    </message>
    <message>
        <source>End Turn</source>
        <translation>Zug beenden</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Save Unsuccessful</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to save game as &apos;%1&apos;.</source>
        <translation>Das Spiel lässt sich nicht als &apos;%1&apos; speichern.</translation>
    </message>
    <message>
        <source>Game saved as &apos;%1&apos;.</source>
        <translation>Spiel als &apos;%1&apos; gespeichert.</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spiel öffnen</translation>
    </message>
    <message>
        <source>Unable to read game &apos;%1&apos;.</source>
        <translation>Das Spiel &apos;%1&apos; lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>The game &apos;%1&apos; cannot be opened.</source>
        <translation>Das Spiel &apos;%1&apos; lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source> The game opens read only up to that step.</source>
        <translation> Das Spiel öffnet sich schreibgeschützt bis zu diesem Schritt.</translation>
    </message>
    <message>
        <source>The game &apos;%1&apos; opens up to the step before what is wrong.</source>
        <translation>Das Spiel &apos;%1&apos; öffnet sich bis zum Schritt vor dem Fehler.</translation>
    </message>
    <message>
        <source>Which player is at this keyboard?</source>
        <translation>Welcher Spieler sitzt an dieser Tastatur?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Step %1 cannot be shown: %2.</source>
        <translation>Schritt %1 lässt sich nicht zeigen: %2.</translation>
    </message>
    <message>
        <source>The start of the game (%1 steps in all)</source>
        <translation>Der Anfang des Spiels (%1 Schritte insgesamt)</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>Continue from Here</source>
        <translation>Von hier weiterspielen</translation>
    </message>
    <message>
        <source>Continue the game from step %1? The 1 step after it will be dropped (Edit &gt; Undo brings them back).</source>
        <translation>Das Spiel ab Schritt %1 fortsetzen? Der 1 Schritt danach wird verworfen (Bearbeiten &gt; Rückgängig holt ihn zurück).</translation>
    </message>
    <message>
        <source>Continue the game from step %1? The %2 steps after it will be dropped (Edit &gt; Undo brings them back).</source>
        <translation>Das Spiel ab Schritt %1 fortsetzen? Die %2 Schritte danach werden verworfen (Bearbeiten &gt; Rückgängig holt sie zurück).</translation>
    </message>
    <message>
        <source>. Units: </source>
        <translation>. Einheiten: </translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&lt;&amp;Rotate</source>
        <translation>&lt;&amp;Drehen</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>Facing 6</source>
        <translation>Ausrichtung 6</translation>
    </message>
    <message>
        <source>Facing 5</source>
        <translation>Ausrichtung 5</translation>
    </message>
    <message>
        <source>Facing 1</source>
        <translation>Ausrichtung 1</translation>
    </message>
    <message>
        <source>Facing 4</source>
        <translation>Ausrichtung 4</translation>
    </message>
    <message>
        <source>Facing 2</source>
        <translation>Ausrichtung 2</translation>
    </message>
    <message>
        <source>Facing 3</source>
        <translation>Ausrichtung 3</translation>
    </message>
    <message>
        <source>&amp;Bring To Front</source>
        <translation>In den &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Send to Back</source>
        <translation>In den &amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Rotate Object Left</source>
        <translation>Objekt nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Object Right</source>
        <translation>Objekt nach rechts drehen</translation>
    </message>
    <message>
        <source>Turn Object</source>
        <translation>Objekt ausrichten</translation>
    </message>
    <message>
        <source>Bring Object To Front</source>
        <translation>Objekt in den Vordergrund</translation>
    </message>
    <message>
        <source>Send Object to Back</source>
        <translation>Objekt in den Hintergrund</translation>
    </message>
    <message>
        <source>Edit Object</source>
        <translation>Objekt bearbeiten</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Ignore the Rest</source>
        <translation>Den Rest übergehen</translation>
    </message>
    <message>
        <source>Add Object</source>
        <translation>Objekt hinzufügen</translation>
    </message>
    <message>
        <source>There is no battlefield to place an object on.</source>
        <translation>Es gibt kein Schlachtfeld, auf das sich ein Objekt setzen ließe.</translation>
    </message>
    <message>
        <source>Facing %1</source>
        <translation>Ausrichtung %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>There is no battlefield to print.</source>
        <translation>Es gibt kein Schlachtfeld zum Drucken.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation>PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Exporting PDF...</source>
        <translation>PDF wird exportiert...</translation>
    </message>
    <message>
        <source>Move Unit</source>
        <translation>Einheit bewegen</translation>
    </message>
    <message>
        <source>There is no battlefield to save.</source>
        <translation>Es gibt kein Schlachtfeld zum Speichern.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a map sheet name: Save Scenario writes scenarios (*.scn). Save Map Sheet As... saves the battlefield as a map sheet.</source>
        <translation>&apos;%1&apos; ist der Name eines Kartenblatts: Szenario speichern schreibt Szenarien (*.scn). Kartenblatt speichern unter... speichert das Schlachtfeld als Kartenblatt.</translation>
    </message>
    <message>
        <source>Skirmark Scenario Files (*.scn)|*.scn|All Files (*.*)|*.*</source>
        <translation>Skirmark-Szenariodateien (*.scn)|*.scn|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Unable to save scenario as &apos;%1&apos;.</source>
        <translation>Das Szenario lässt sich nicht als &apos;%1&apos; speichern.</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Overwrite file &apos;%1&apos;?</source>
        <translation>Datei &apos;%1&apos; überschreiben?</translation>
    </message>
    <message>
        <source>Save Successful</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <source>Scenario saved as &apos;%1&apos;.</source>
        <translation>Szenario als &apos;%1&apos; gespeichert.</translation>
    </message>
    <message>
        <source>Saving Map Sheet...</source>
        <translation>Kartenblatt wird gespeichert...</translation>
    </message>
    <message>
        <source>Unable to save map sheet as &apos;%1&apos;.</source>
        <translation>Das Kartenblatt lässt sich nicht als &apos;%1&apos; speichern.</translation>
    </message>
    <message>
        <source>Map sheet saved as &apos;%1&apos;.</source>
        <translation>Kartenblatt als &apos;%1&apos; gespeichert.</translation>
    </message>
    <message>
        <source>Save Map Sheet</source>
        <translation>Kartenblatt speichern</translation>
    </message>
    <message>
        <source>A map sheet holds at most 99 x 99 hexes; this battlefield has %1 x %2.</source>
        <translation>Ein Kartenblatt fasst höchstens 99 x 99 Hexfelder; dieses Schlachtfeld hat %1 x %2.</translation>
    </message>
    <message>
        <source>Hosting the table at %1.</source>
        <translation>Tisch bei %1 eröffnet.</translation>
    </message>
    <message>
        <source>Joining the table at %1: the game comes from the players there.</source>
        <translation>Beitritt zum Tisch bei %1: Das Spiel kommt von den Spielern dort.</translation>
    </message>
    <message>
        <source>Host Table</source>
        <translation>Tisch eröffnen</translation>
    </message>
    <message>
        <source>Join Table</source>
        <translation>Tisch beitreten</translation>
    </message>
    <message>
        <source>Unable to read the password file &apos;%1&apos;.</source>
        <translation>Die Passwortdatei &apos;%1&apos; lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>Left the table. The game stays open here.</source>
        <translation>Tisch verlassen. Das Spiel bleibt hier geöffnet.</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>PNG Images (*.png)|*.png|All Files (*.*)|*.*</source>
        <translation>PNG-Bilder (*.png)|*.png|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Exporting Image...</source>
        <translation>Bild wird exportiert...</translation>
    </message>
    <message>
        <source>&amp;Create Battlefield...          </source>
        <translation>Schlachtfeld &amp;erstellen...          </translation>
    </message>
    <message>
        <source>&amp;New Map Sheet...</source>
        <translation>&amp;Neues Kartenblatt...</translation>
    </message>
    <message>
        <source>&amp;Open Scenario</source>
        <translation>Szenario &amp;öffnen</translation>
    </message>
    <message>
        <source>&amp;Save Scenario          </source>
        <translation>Szenario &amp;speichern          </translation>
    </message>
    <message>
        <source>Save Scenario &amp;As...          </source>
        <translation>Szenario speichern &amp;unter...          </translation>
    </message>
    <message>
        <source>Save &amp;Map Sheet As...</source>
        <translation>&amp;Kartenblatt speichern unter...</translation>
    </message>
    <message>
        <source>Export &amp;Image...</source>
        <translation>B&amp;ild exportieren...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>&amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit          </source>
        <translation>&amp;Beenden          </translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Flip Selection</source>
        <translation>Auswahl &amp;umdrehen</translation>
    </message>
    <message>
        <source>&amp;Mirror Selection</source>
        <translation>Auswahl &amp;spiegeln</translation>
    </message>
    <message>
        <source>&amp;Add Object...          </source>
        <translation>Objekt &amp;hinzufügen...          </translation>
    </message>
    <message>
        <source>&amp;Edit Terrain</source>
        <translation>Gelände &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Underlay Image...</source>
        <translation>&amp;Unterlegbild...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Display Cursor?</source>
        <translation>Cursor anzeigen?</translation>
    </message>
    <message>
        <source>Display Hex Borders?</source>
        <translation>Hexfeldränder anzeigen?</translation>
    </message>
    <message>
        <source>Display Map Area Borders?</source>
        <translation>Grenzen der Kartenbereiche anzeigen?</translation>
    </message>
    <message>
        <source>Display Numbers?</source>
        <translation>Nummern anzeigen?</translation>
    </message>
    <message>
        <source>Display Objects?</source>
        <translation>Objekte anzeigen?</translation>
    </message>
    <message>
        <source>Display Terrain?</source>
        <translation>Gelände anzeigen?</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Neues Spiel...</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>Save Game &amp;As...</source>
        <translation>Spiel speichern &amp;unter...</translation>
    </message>
    <message>
        <source>End &amp;Turn</source>
        <translation>&amp;Zug beenden</translation>
    </message>
    <message>
        <source>Add N&amp;ote...</source>
        <translation>N&amp;otiz hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>R&amp;ules...</source>
        <translation>&amp;Regeln...</translation>
    </message>
    <message>
        <source>Plan &amp;Move</source>
        <translation>&amp;Bewegung planen</translation>
    </message>
    <message>
        <source>&amp;Fire Panel</source>
        <translation>&amp;Feuertafel</translation>
    </message>
    <message>
        <source>&amp;Host Table...</source>
        <translation>Tisch &amp;eröffnen...</translation>
    </message>
    <message>
        <source>&amp;Join Table...</source>
        <translation>Tisch bei&amp;treten...</translation>
    </message>
    <message>
        <source>&amp;Leave Table</source>
        <translation>Tisch &amp;verlassen</translation>
    </message>
    <message>
        <source>&amp;Contents          </source>
        <translation>&amp;Inhalt          </translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&amp;Dice Roller...          </source>
        <translation>&amp;Würfelbecher...          </translation>
    </message>
    <message>
        <source>&amp;About...          </source>
        <translation>&amp;Über...          </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Battlefield</source>
        <translation>Schlacht&amp;feld</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Save scenario?</source>
        <translation>Szenario speichern?</translation>
    </message>
    <message>
        <source>Save scenario &apos;%1&apos;?</source>
        <translation>Szenario &apos;%1&apos; speichern?</translation>
    </message>
    <message>
        <source>Save Scenario?</source>
        <translation>Szenario speichern?</translation>
    </message>
    <message>
        <source>Unit &amp;Palette</source>
        <translation>Einheiten&amp;palette</translation>
    </message>
    <message>
        <source>Unit %1 of %2 on %3: %4</source>
        <translation>Einheit %1 von %2 auf %3: %4</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
</context>
</TS>
