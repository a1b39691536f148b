<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
Code de sortie, la même règle pour chaque commande&#xa0;:
  0   succès
  1   la commande a fait son travail, mais des erreurs dans les
      enregistrements ont été signalées (hexagones ignorés, valeurs par
      défaut utilisées, ou l&apos;historique d&apos;une partie coupé à une ligne
      erronée)&#xa0;; --path n&apos;a trouvé aucun chemin&#xa0;; ou un jet n&apos;était pas
      valide
  2   la commande n&apos;a pas pu faire son travail&#xa0;: un fichier n&apos;a pas pu
      être chargé (le chargement s&apos;est arrêté, ou il n&apos;a donné aucun champ
      de bataille), la mémoire a manqué, sa sortie n&apos;a pas pu être écrite,
      ou l&apos;historique d&apos;une partie a été modifié
  64  la ligne de commande était fausse (pour --measure et --path aussi&#xa0;:
      un hexagone hors du champ de bataille, ou un fichier de règles
      illisible ou non valide&#xa0;; pour --replay&#xa0;: une étape après la fin de
      la partie)
</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Afficher la version du programme.</translation>
    </message>
    <message>
        <source>Load each FILE alone and print every message it shows.</source>
        <translation>Charger chaque fichier FILE seul et afficher chaque message qu&apos;il produit.</translation>
    </message>
    <message>
        <source>Build a battlefield of A x D areas from the AREA files (each PATH[:flip][:mirror]) and save it.</source>
        <translation>Construire un champ de bataille de A x D zones à partir des fichiers AREA (chacun PATH[:flip][:mirror]) et l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Scenario file written by --build.</source>
        <translation>Fichier de scénario écrit par --build.</translation>
    </message>
    <message>
        <source>Roll dice written AdB+C and print the result.</source>
        <translation>Lancer des dés écrits AdB+C et afficher le résultat.</translation>
    </message>
    <message>
        <source>Draw the battlefield of FILE into a PNG image.</source>
        <translation>Dessiner le champ de bataille de FILE dans une image PNG.</translation>
    </message>
    <message>
        <source>Zoom level 1 to 11 for --export-image (8).</source>
        <translation>Niveau de zoom de 1 à 11 pour --export-image (8).</translation>
    </message>
    <message>
        <source>For --export-image: fit the whole battlefield into N x N pixels (a preview; its longer side is N).</source>
        <translation>Pour --export-image&#xa0;: faire tenir tout le champ de bataille dans N x N pixels (un aperçu&#xa0;; son plus grand côté mesure N).</translation>
    </message>
    <message>
        <source>--measure FROM TO FILE: print the range, the line of hexes and what it crosses from hex FROM to hex TO of FILE (each a label such as A0305 or &quot;X,Y&quot;).</source>
        <translation>--measure FROM TO FILE&#xa0;: afficher la portée, la ligne d&apos;hexagones et ce qu&apos;elle traverse de l&apos;hexagone FROM à l&apos;hexagone TO de FILE (chacun une étiquette telle que A0305 ou &quot;X,Y&quot;).</translation>
    </message>
    <message>
        <source>--path FROM TO FILE: print the cost, the hexes and the final facing of the cheapest move from hex FROM to hex TO of FILE.</source>
        <translation>--path FROM TO FILE&#xa0;: afficher le coût, les hexagones et l&apos;orientation finale du mouvement le moins cher de l&apos;hexagone FROM à l&apos;hexagone TO de FILE.</translation>
    </message>
    <message>
        <source>Rules file (JSON) for --measure and --path; with it, or with --facing, --measure also prints the sight verdict and the arc.</source>
        <translation>Fichier de règles (JSON) pour --measure et --path&#xa0;; avec lui, ou avec --facing, --measure affiche aussi le verdict de la ligne de vue et l&apos;arc.</translation>
    </message>
    <message>
        <source>Facing 1 to 6 (0: none) of the unit on FROM for --measure and --path (else that of a unit standing there).</source>
        <translation>Orientation de 1 à 6 (0&#xa0;: aucune) de l&apos;unité sur FROM pour --measure et --path (sinon celle d&apos;une unité qui s&apos;y trouve).</translation>
    </message>
    <message>
        <source>Print the battlefield of FILE at table scale into a PDF file.</source>
        <translation>Imprimer le champ de bataille de FILE à l&apos;échelle de la table dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Hex size across the flats in millimetres, 10 to 60, for --export-pdf (25.4).</source>
        <translation>Taille d&apos;un hexagone d&apos;un côté plat à l&apos;autre en millimètres, de 10 à 60, pour --export-pdf (25.4).</translation>
    </message>
    <message>
        <source>Paper for --export-pdf: A4, A3, Letter or Legal (A4).</source>
        <translation>Papier pour --export-pdf&#xa0;: A4, A3, Letter ou Legal (A4).</translation>
    </message>
    <message>
        <source>Landscape pages for --export-pdf.</source>
        <translation>Pages en paysage pour --export-pdf.</translation>
    </message>
    <message>
        <source>Overlap of neighbouring pages in millimetres for --export-pdf (10).</source>
        <translation>Chevauchement des pages voisines en millimètres pour --export-pdf (10).</translation>
    </message>
    <message>
        <source>List the steps of a game: number, turn, player, what.</source>
        <translation>Lister les étapes d&apos;une partie&#xa0;: numéro, tour, joueur, quoi.</translation>
    </message>
    <message>
        <source>Write the battlefield of a game after step N (--step N, 0 = the start; the last step without it) to -o OUT.scn.</source>
        <translation>Écrire le champ de bataille d&apos;une partie après l&apos;étape N (--step N, 0 = le début&#xa0;; sans elle, la dernière étape) dans -o OUT.scn.</translation>
    </message>
    <message>
        <source>Step number for --replay.</source>
        <translation>Numéro d&apos;étape pour --replay.</translation>
    </message>
    <message>
        <source>Join the shared table in the chat room ROOM (name@service): with -o OUT.skg as a watcher that writes its game and leaves; without it, in the window.</source>
        <translation>Rejoindre la table partagée dans le salon ROOM (nom@service)&#xa0;: avec -o OUT.skg comme spectateur qui écrit sa partie et s&apos;en va&#xa0;; sans, dans la fenêtre.</translation>
    </message>
    <message>
        <source>Start the window hosting FILE (a game; a new game when FILE is a scenario or map sheet) at the shared table in the chat room ROOM.</source>
        <translation>Lancer la fenêtre qui accueille FILE (une partie&#xa0;; une nouvelle partie si FILE est un scénario ou une feuille de carte) à la table partagée dans le salon ROOM.</translation>
    </message>
    <message>
        <source>The XMPP account (user@server) for --join and --host.</source>
        <translation>Le compte XMPP (utilisateur@serveur) pour --join et --host.</translation>
    </message>
    <message>
        <source>The XMPP server for --join and --host, when not the account&apos;s own: HOST or HOST:PORT.</source>
        <translation>Le serveur XMPP pour --join et --host, s&apos;il n&apos;est pas celui du compte&#xa0;: HOST ou HOST:PORT.</translation>
    </message>
    <message>
        <source>A certificate to trust for the server of --join and --host, besides the system&apos;s.</source>
        <translation>Un certificat de confiance pour le serveur de --join et --host, en plus de ceux du système.</translation>
    </message>
    <message>
        <source>A file whose first line is the account&apos;s password, for --join and --host (else the desktop&apos;s keyring, else the window asks).</source>
        <translation>Un fichier dont la première ligne est le mot de passe du compte, pour --join et --host (sinon le trousseau du bureau, sinon la fenêtre le demande).</translation>
    </message>
    <message>
        <source>How long --join -o waits for the game (30).</source>
        <translation>Combien de temps --join -o attend la partie (30).</translation>
    </message>
    <message>
        <source>--check needs at least one FILE</source>
        <translation>--check demande au moins un fichier FILE</translation>
    </message>
    <message>
        <source>--build needs --output OUT.scn and the AREA files</source>
        <translation>--build demande --output OUT.scn et les fichiers AREA</translation>
    </message>
    <message>
        <source>--measure needs FROM, TO and one FILE</source>
        <translation>--measure demande FROM, TO et un fichier FILE</translation>
    </message>
    <message>
        <source>--path needs FROM, TO and one FILE</source>
        <translation>--path demande FROM, TO et un fichier FILE</translation>
    </message>
    <message>
        <source>--record takes one GAME.skg</source>
        <translation>--record prend un seul GAME.skg</translation>
    </message>
    <message>
        <source>--replay needs one GAME.skg and -o OUT.scn</source>
        <translation>--replay demande un GAME.skg et -o OUT.scn</translation>
    </message>
    <message>
        <source>Skirmark Mapping System: lays out and shows hex-grid battlefields from map sheets.</source>
        <translation>Skirmark Mapping System&#xa0;: assemble et affiche des champs de bataille à grille hexagonale à partir de feuilles de carte.</translation>
    </message>
    <message>
        <source>Map or scenario file(s).</source>
        <translation>Fichier(s) de carte ou de scénario.</translation>
    </message>
    <message>
        <source>--%1 belongs to --%2</source>
        <translation>--%1 va avec --%2</translation>
    </message>
    <message>
        <source> or --</source>
        <translation> ou --</translation>
    </message>
    <message>
        <source>--export-pdf needs one FILE</source>
        <translation>--export-pdf demande un fichier FILE</translation>
    </message>
    <message>
        <source>--export-image --size needs one FILE and N from 1 to %1, without --zoom</source>
        <translation>--export-image --size demande un fichier FILE et N de 1 à %1, sans --zoom</translation>
    </message>
    <message>
        <source>--export-image needs one FILE and a zoom level from 1 to 11</source>
        <translation>--export-image demande un fichier FILE et un niveau de zoom de 1 à 11</translation>
    </message>
    <message>
        <source>--join needs ROOM, --jid JID and -o OUT.skg</source>
        <translation>--join demande ROOM, --jid JID et -o OUT.skg</translation>
    </message>
    <message>
        <source>give at most one FILE to open</source>
        <translation>donner au plus un fichier FILE à ouvrir</translation>
    </message>
    <message>
        <source>%1 gave no battlefield to %2</source>
        <translation>%1 n&apos;a donné aucun champ de bataille %2</translation>
    </message>
    <message>
        <source>export</source>
        <translation>à exporter</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>à prévisualiser</translation>
    </message>
    <message>
        <source>not enough memory for a preview of %1 pixels</source>
        <translation>pas assez de mémoire pour un aperçu de %1 pixels</translation>
    </message>
    <message>
        <source>the preview could not be made</source>
        <translation>l&apos;aperçu n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>--paper %1: the paper must be A4, A3, Letter or Legal.</source>
        <translation>--paper %1&#xa0;: le papier doit être A4, A3, Letter ou Legal.</translation>
    </message>
    <message>
        <source>measure on</source>
        <translation>où mesurer</translation>
    </message>
    <message>
        <source>cannot read the rules file %1: %2</source>
        <translation>impossible de lire le fichier de règles %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>rules file %1: %2</source>
        <translation>fichier de règles %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>--facing needs a side from 1 to 6 (or 0 for none), not %1</source>
        <translation>--facing demande un côté de 1 à 6 (ou 0 pour aucun), pas %1</translation>
    </message>
    <message>
        <source>%1 is no hex of the battlefield (give a label such as %2 or &quot;X,Y&quot; with X from 1 to %3 and Y from 1 to %4)</source>
        <translation>%1 n&apos;est pas un hexagone du champ de bataille (donnez une étiquette telle que %2 ou &quot;X,Y&quot; avec X de 1 à %3 et Y de 1 à %4)</translation>
    </message>
    <message>
        <source>plan a move on</source>
        <translation>où planifier un mouvement</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>impossible de lire &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--step needs a step number (0 = the start)</source>
        <translation>--step demande un numéro d&apos;étape (0 = le début)</translation>
    </message>
    <message>
        <source>the game has %1 steps; there is no step %2</source>
        <translation>la partie a %1 étapes&#xa0;; il n&apos;y a pas d&apos;étape %2</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;écrire &apos;%1&apos;&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>impossible de lancer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>--build needs a size AxD with 1 to %1 areas across and down, not &apos;%2&apos;</source>
        <translation>--build demande une taille AxD de 1 à %1 zones en largeur et en hauteur, pas &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--build %1 needs %2 AREA file(s), %3 given</source>
        <translation>--build %1 demande %2 fichier(s) AREA, %3 donné(s)</translation>
    </message>
    <message>
        <source>--build needs --output OUT.scn</source>
        <translation>--build demande --output OUT.scn</translation>
    </message>
    <message>
        <source>AREA &apos;%1&apos; names no file</source>
        <translation>AREA &apos;%1&apos; ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>AREA &apos;%1&apos; ends in a suffix other than :flip and :mirror (each at most once)</source>
        <translation>AREA &apos;%1&apos; se termine par un suffixe autre que :flip et :mirror (chacun au plus une fois)</translation>
    </message>
    <message>
        <source>--server needs HOST or HOST:PORT, not %1</source>
        <translation>--server demande HOST ou HOST:PORT, pas %1</translation>
    </message>
    <message>
        <source>--jid needs an account written user@server, not %1</source>
        <translation>--jid demande un compte écrit utilisateur@serveur, pas %1</translation>
    </message>
    <message>
        <source>--join needs a room written name@service, not %1</source>
        <translation>--join demande un salon écrit nom@service, pas %1</translation>
    </message>
    <message>
        <source>--seconds needs a number from 1 to 3600, not %1</source>
        <translation>--seconds demande un nombre de 1 à 3600, pas %1</translation>
    </message>
    <message>
        <source>--join with -o needs --password-file FILE for %1</source>
        <translation>--join avec -o demande --password-file FILE pour %1</translation>
    </message>
    <message>
        <source>cannot read the password file %1</source>
        <translation>impossible de lire le fichier de mot de passe %1</translation>
    </message>
    <message>
        <source>the table at %1 refused: %2</source>
        <translation>la table de %1 a refusé&#xa0;: %2</translation>
    </message>
    <message>
        <source>no game came from the table at %1 in time</source>
        <translation>aucune partie n&apos;est venue à temps de la table de %1</translation>
    </message>
    <message>
        <source>no game came from the table at %1: %2</source>
        <translation>aucune partie n&apos;est venue de la table de %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Turn %1: %2</source>
        <translation>Tour %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HexWords</name>
    <message>
        <source>Clear</source>
        <translation>Terrain dégagé</translation>
    </message>
    <message>
        <source>Asteroid</source>
        <translation>Astéroïde</translation>
    </message>
    <message>
        <source>Concrete</source>
        <translation>Béton</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planète</translation>
    </message>
    <message>
        <source>Heavy Woods</source>
        <translation>Forêt dense</translation>
    </message>
    <message>
        <source>Light Woods</source>
        <translation>Bois clair</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Rough</source>
        <translation>Accidenté</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Road</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation>Atmosphère</translation>
    </message>
    <message>
        <source>Gravity Well (Stength %1)</source>
        <translation>Puits de gravité (force %1)</translation>
    </message>
    <message>
        <source>, Elevation %1</source>
        <translation>, élévation %1</translation>
    </message>
    <message>
        <source>, highest between %1 at %2</source>
        <translation>, point le plus haut entre les deux %1 en %2</translation>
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
        <translation>aucun terrain</translation>
    </message>
    <message>
        <source>Range %1: %2 to %3 | elevation %4 to %5%6 | crosses %7</source>
        <translation>Distance %1&#xa0;: %2 à %3 | élévation %4 à %5%6 | traverse %7</translation>
    </message>
</context>
<context>
    <name>RecoveryJournal</name>
    <message>
        <source>Recover the unsaved changes from %1?</source>
        <translation>Récupérer les modifications non enregistrées de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>Récupérer les modifications non enregistrées de %1 faites à %2&#xa0;?</translation>
    </message>
    <message>
        <source>Recover Changes</source>
        <translation>Récupérer les modifications</translation>
    </message>
    <message>
        <source>the journal is damaged (%1)</source>
        <translation>le journal est endommagé (%1)</translation>
    </message>
    <message>
        <source>the journal cannot be read</source>
        <translation>le journal est illisible</translation>
    </message>
    <message>
        <source>The unsaved changes cannot be recovered: %1. The journal is kept as &apos;%2&apos;.</source>
        <translation>Les modifications non enregistrées ne peuvent pas être récupérées&#xa0;: %1. Le journal est conservé sous &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has changed since</source>
        <translation>&apos;%1&apos; a changé depuis</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be read</source>
        <translation>&apos;%1&apos; est illisible</translation>
    </message>
    <message>
        <source>&apos;%1&apos; did not open</source>
        <translation>&apos;%1&apos; ne s&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>the game it was made on does not read</source>
        <translation>la partie sur laquelle elles ont été faites est illisible</translation>
    </message>
    <message>
        <source>the game did not open</source>
        <translation>la partie ne s&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>the battlefield it was made on did not open</source>
        <translation>le champ de bataille sur lequel elles ont été faites ne s&apos;est pas ouvert</translation>
    </message>
</context>
<context>
    <name>Remembered</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>the settings file %1 is ignored (%2); defaults are used and the file is kept</source>
        <translation>le fichier de réglages %1 est ignoré (%2)&#xa0;; les valeurs par défaut sont utilisées et le fichier est conservé</translation>
    </message>
</context>
<context>
    <name>ReplayBar</name>
    <message>
        <source>First: the start of the game</source>
        <translation>Première&#xa0;: le début de la partie</translation>
    </message>
    <message>
        <source>Back one step</source>
        <translation>Une étape en arrière</translation>
    </message>
    <message>
        <source>Forward one step</source>
        <translation>Une étape en avant</translation>
    </message>
    <message>
        <source>Last: the game as it stands</source>
        <translation>Dernière&#xa0;: la partie telle qu&apos;elle est</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>&amp;Bookmarks:</source>
        <translation>&amp;Signets&#xa0;:</translation>
    </message>
    <message>
        <source>Add Book&amp;mark...</source>
        <translation>Ajouter un si&amp;gnet...</translation>
    </message>
    <message>
        <source>&amp;Continue from Here</source>
        <translation>&amp;Continuer à partir d&apos;ici</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Ajouter un signet</translation>
    </message>
    <message>
        <source>Name of the battlefield after step %1:</source>
        <translation>Nom du champ de bataille après l&apos;étape %1&#xa0;:</translation>
    </message>
    <message>
        <source>start</source>
        <translation>début</translation>
    </message>
    <message>
        <source>%1 (step %2)</source>
        <translation>%1 (étape %2)</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
</context>
<context>
    <name>RulesTools</name>
    <message>
        <source>Fire</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Plan Move</source>
        <translation>Planifier un mouvement</translation>
    </message>
    <message>
        <source>Movement points of %1:</source>
        <translation>Points de mouvement de %1&#xa0;:</translation>
    </message>
    <message>
        <source>Select a unit first: click it on the map, then choose Plan Move.</source>
        <translation>Sélectionnez d&apos;abord une unité&#xa0;: cliquez dessus sur la carte, puis choisissez Planifier un mouvement.</translation>
    </message>
    <message>
        <source>the unit on %1</source>
        <translation>l&apos;unité sur %1</translation>
    </message>
    <message>
        <source>Plan Move: %1 hexes within %2 points of %3. Point at one for the way there, click to move, Esc to stop.</source>
        <translation>Planifier un mouvement&#xa0;: %1 hexagones à %2 points au plus pour %3. Pointez-en un pour voir le chemin, cliquez pour déplacer, Échap pour arrêter.</translation>
    </message>
    <message>
        <source>Plan Move: %1 is out of reach with %2 points.</source>
        <translation>Planifier un mouvement&#xa0;: %1 est hors de portée avec %2 points.</translation>
    </message>
    <message>
        <source>Plan Move to %1: cost %2 of %3, facing %4 | %5</source>
        <translation>Mouvement vers %1&#xa0;: coût %2 sur %3, orientation %4 | %5</translation>
    </message>
    <message>
        <source>Moved to %1 for %2 points.</source>
        <translation>Déplacé vers %1 pour %2 points.</translation>
    </message>
</context>
<context>
    <name>ScenarioDocument</name>
    <message>
        <source>Move Object</source>
        <translation>Déplacer l&apos;objet</translation>
    </message>
    <message>
        <source>Move Objects</source>
        <translation>Déplacer les objets</translation>
    </message>
</context>
<context>
    <name>SheetEditor</name>
    <message>
        <source>Terrain</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Draw Road</source>
        <translation>Tracer une route</translation>
    </message>
    <message>
        <source>Draw Creek</source>
        <translation>Tracer un ruisseau</translation>
    </message>
    <message>
        <source>Change Elevation</source>
        <translation>Changer l&apos;élévation</translation>
    </message>
    <message>
        <source>Erase Terrain</source>
        <translation>Effacer le terrain</translation>
    </message>
    <message>
        <source>Paint %1</source>
        <translation>Peindre %1</translation>
    </message>
    <message>
        <source>    Paste: click to place 1 hex, Esc drops it</source>
        <translation>    Coller&#xa0;: cliquez pour placer 1 hexagone, Échap l&apos;abandonne</translation>
    </message>
    <message>
        <source>    Paste: click to place %1 hexes, Esc drops them</source>
        <translation>    Coller&#xa0;: cliquez pour placer %1 hexagones, Échap les abandonne</translation>
    </message>
    <message>
        <source>    Tool: %1</source>
        <translation>    Outil&#xa0;: %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Fill with %1</source>
        <translation>Remplir de %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Delete Hexes</source>
        <translation>Supprimer les hexagones</translation>
    </message>
    <message>
        <source>The clipboard holds no map hexes to paste. %1</source>
        <translation>Le presse-papiers ne contient aucun hexagone de carte à coller. %1</translation>
    </message>
    <message>
        <source>1 record skipped: </source>
        <translation>1 enregistrement ignoré&#xa0;: </translation>
    </message>
    <message>
        <source>%1 records skipped: </source>
        <translation>%1 enregistrements ignorés&#xa0;: </translation>
    </message>
    <message>
        <source>Flip Selection</source>
        <translation>Retourner la sélection</translation>
    </message>
    <message>
        <source>Mirror Selection</source>
        <translation>Sélection en miroir</translation>
    </message>
    <message>
        <source>Underlay Image</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Choose the Picture</source>
        <translation>Choisir l&apos;image</translation>
    </message>
    <message>
        <source>Pictures (*.png;*.jpg;*.jpeg)|*.png;*.jpg;*.jpeg|All Files (*.*)|*.*</source>
        <translation>Images (*.png;*.jpg;*.jpeg)|*.png;*.jpg;*.jpeg|Tous les fichiers (*.*)|*.*</translation>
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
        <translation>Scénarios récents</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Read the User Guide (ReadMe.txt)</source>
        <translation>Lire le guide de l&apos;utilisateur (ReadMe.txt)</translation>
    </message>
</context>
<context>
    <name>TableLink</name>
    <message>
        <source>At the table:</source>
        <translation>À la table&#xa0;:</translation>
    </message>
    <message>
        <source>Players at the table</source>
        <translation>Joueurs à la table</translation>
    </message>
    <message>
        <source>The table&apos;s log</source>
        <translation>Journal de la table</translation>
    </message>
    <message>
        <source>Say something to the table, then Enter</source>
        <translation>Dites quelque chose à la table, puis Entrée</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Show my &amp;measurements to the table</source>
        <translation>Montrer mes &amp;mesures à la table</translation>
    </message>
    <message>
        <source>%1 measures from %2 to %3.</source>
        <translation>%1 mesure de %2 à %3.</translation>
    </message>
    <message>
        <source>The table&apos;s game came: %1 steps.</source>
        <translation>La partie de la table est arrivée&#xa0;: %1 étapes.</translation>
    </message>
    <message>
        <source>Your step was not made (%1): the table&apos;s game is shown. Make it again if it still fits.</source>
        <translation>Votre étape n&apos;a pas été jouée (%1)&#xa0;: la partie de la table est affichée. Rejouez-la si elle convient toujours.</translation>
    </message>
    <message>
        <source>At the table.</source>
        <translation>À la table.</translation>
    </message>
    <message>
        <source>Away from the table: %1 Trying again.</source>
        <translation>Loin de la table&#xa0;: %1 Nouvelle tentative.</translation>
    </message>
    <message>
        <source>Away from the table: %1</source>
        <translation>Loin de la table&#xa0;: %1</translation>
    </message>
    <message>
        <source>Left the table.</source>
        <translation>Table quittée.</translation>
    </message>
    <message>
        <source>The table refused this seat: %1</source>
        <translation>La table a refusé cette place&#xa0;: %1</translation>
    </message>
    <message>
        <source>Steps made at a table stay: the table&apos;s game is shown.</source>
        <translation>Les étapes jouées à une table restent&#xa0;: la partie de la table est affichée.</translation>
    </message>
    <message>
        <source>You watch this table: only players with a chair make steps.</source>
        <translation>Vous regardez cette table&#xa0;: seuls les joueurs qui ont un siège jouent des étapes.</translation>
    </message>
    <message>
        <source>: plays %1</source>
        <translation>&#xa0;: joue %1</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>joueur %1</translation>
    </message>
    <message>
        <source>: watches</source>
        <translation>&#xa0;: regarde</translation>
    </message>
    <message>
        <source>Passed over a ruler from %1: no hex of this battlefield has those labels.</source>
        <translation>Règle de %1 ignorée&#xa0;: aucun hexagone de ce champ de bataille ne porte ces étiquettes.</translation>
    </message>
</context>
<context>
    <name>UnitPaletteDock</name>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
</context>
<context>
    <name>frmMap</name>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo, then the step it takes back or makes again</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Delete Object</source>
        <translation>Supprimer l&apos;objet</translation>
    </message>
    <message>
        <source>Save Scenario</source>
        <translation>Enregistrer le scénario</translation>
    </message>
    <message>
        <source>Skirmark Scenario Files (*.scn)|*.scn|All Files (*.*)|*.*|Map Sheets (*.map)|*.map|Games (*.skg)|*.skg</source>
        <translation>Fichiers de scénario Skirmark (*.scn)|*.scn|Tous les fichiers (*.*)|*.*|Feuilles de carte (*.map)|*.map|Parties (*.skg)|*.skg</translation>
    </message>
    <message>
        <source>&amp;Recent Scenarios</source>
        <translation>Scénarios &amp;récents</translation>
    </message>
    <message>
        <source>Open Scenario</source>
        <translation>Ouvrir un scénario</translation>
    </message>
    <message>
        <source>File not found: &apos;%1&apos;.</source>
        <translation>Fichier introuvable&#xa0;: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Skirmark Game Files (*.skg)|*.skg|All Files (*.*)|*.*</source>
        <translation>Fichiers de partie Skirmark (*.skg)|*.skg|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>1 new step by %1: Game &gt; Replay to watch it</source>
        <translation>1 nouvelle étape de %1&#xa0;: Partie &gt; Rejouer pour la voir</translation>
    </message>
    <message>
        <source>%1 new steps by %2: Game &gt; Replay to watch them</source>
        <translation>%1 nouvelles étapes de %2&#xa0;: Partie &gt; Rejouer pour les voir</translation>
    </message>
    <message>
        <source>The record was changed: Game &gt; Replay, Continue from Here to play on from a step.</source>
        <translation>L&apos;historique a été modifié&#xa0;: Partie &gt; Rejouer, Continuer à partir d&apos;ici pour reprendre à partir d&apos;une étape.</translation>
    </message>
    <message>
        <source>An earlier step is shown: go to the last step, or Continue from Here, to play on.</source>
        <translation>Une étape antérieure est affichée&#xa0;: allez à la dernière étape, ou Continuer à partir d&apos;ici, pour poursuivre.</translation>
    </message>
    <message>
        <source>New game: %1</source>
        <translation>Nouvelle partie&#xa0;: %1</translation>
    </message>
    <message>
        <source>End Turn</source>
        <translation>Fin du tour</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note&#xa0;:</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Lancer les dés</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Save Unsuccessful</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Unable to save game as &apos;%1&apos;.</source>
        <translation>Impossible d&apos;enregistrer la partie sous &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Game saved as &apos;%1&apos;.</source>
        <translation>Partie enregistrée sous &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>Unable to read game &apos;%1&apos;.</source>
        <translation>Impossible de lire la partie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The game &apos;%1&apos; cannot be opened.</source>
        <translation>La partie &apos;%1&apos; ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source> The game opens read only up to that step.</source>
        <translation> La partie s&apos;ouvre en lecture seule jusqu&apos;à cette étape.</translation>
    </message>
    <message>
        <source>The game &apos;%1&apos; opens up to the step before what is wrong.</source>
        <translation>La partie &apos;%1&apos; s&apos;ouvre jusqu&apos;à l&apos;étape qui précède l&apos;erreur.</translation>
    </message>
    <message>
        <source>Which player is at this keyboard?</source>
        <translation>Quel joueur est à ce clavier&#xa0;?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>Step %1 cannot be shown: %2.</source>
        <translation>L&apos;étape %1 ne peut pas être affichée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The start of the game (%1 steps in all)</source>
        <translation>Le début de la partie (%1 étapes en tout)</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Étape %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Continue from Here</source>
        <translation>Continuer à partir d&apos;ici</translation>
    </message>
    <message>
        <source>Continue the game from step %1? The 1 step after it will be dropped (Edit &gt; Undo brings them back).</source>
        <translation>Continuer la partie à partir de l&apos;étape %1&#xa0;? L&apos;étape qui la suit sera abandonnée (Édition &gt; Annuler la ramène).</translation>
    </message>
    <message>
        <source>Continue the game from step %1? The %2 steps after it will be dropped (Edit &gt; Undo brings them back).</source>
        <translation>Continuer la partie à partir de l&apos;étape %1&#xa0;? Les %2 étapes qui la suivent seront abandonnées (Édition &gt; Annuler les ramène).</translation>
    </message>
    <message>
        <source>. Units: </source>
        <translation>. Unités&#xa0;: </translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&lt;&amp;Rotate</source>
        <translation>&lt;&amp;Tourner</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Gauche</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Droite</translation>
    </message>
    <message>
        <source>Facing 6</source>
        <translation>Orientation 6</translation>
    </message>
    <message>
        <source>Facing 5</source>
        <translation>Orientation 5</translation>
    </message>
    <message>
        <source>Facing 1</source>
        <translation>Orientation 1</translation>
    </message>
    <message>
        <source>Facing 4</source>
        <translation>Orientation 4</translation>
    </message>
    <message>
        <source>Facing 2</source>
        <translation>Orientation 2</translation>
    </message>
    <message>
        <source>Facing 3</source>
        <translation>Orientation 3</translation>
    </message>
    <message>
        <source>&amp;Bring To Front</source>
        <translation>&amp;Premier plan</translation>
    </message>
    <message>
        <source>&amp;Send to Back</source>
        <translation>&amp;Arrière-plan</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Rotate Object Left</source>
        <translation>Tourner l&apos;objet à gauche</translation>
    </message>
    <message>
        <source>Rotate Object Right</source>
        <translation>Tourner l&apos;objet à droite</translation>
    </message>
    <message>
        <source>Turn Object</source>
        <translation>Orienter l&apos;objet</translation>
    </message>
    <message>
        <source>Bring Object To Front</source>
        <translation>Objet au premier plan</translation>
    </message>
    <message>
        <source>Send Object to Back</source>
        <translation>Objet à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Edit Object</source>
        <translation>Modifier l&apos;objet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Ignore the Rest</source>
        <translation>Ignorer le reste</translation>
    </message>
    <message>
        <source>Add Object</source>
        <translation>Ajouter un objet</translation>
    </message>
    <message>
        <source>There is no battlefield to place an object on.</source>
        <translation>Il n&apos;y a aucun champ de bataille où placer un objet.</translation>
    </message>
    <message>
        <source>Facing %1</source>
        <translation>Orientation %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>There is no battlefield to print.</source>
        <translation>Il n&apos;y a aucun champ de bataille à imprimer.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation>Fichiers PDF (*.pdf)|*.pdf|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Exporting PDF...</source>
        <translation>Exportation du PDF...</translation>
    </message>
    <message>
        <source>Move Unit</source>
        <translation>Déplacer l&apos;unité</translation>
    </message>
    <message>
        <source>There is no battlefield to save.</source>
        <translation>Il n&apos;y a aucun champ de bataille à enregistrer.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a map sheet name: Save Scenario writes scenarios (*.scn). Save Map Sheet As... saves the battlefield as a map sheet.</source>
        <translation>&apos;%1&apos; est un nom de feuille de carte&#xa0;: Enregistrer le scénario écrit des scénarios (*.scn). Enregistrer comme feuille de carte... enregistre le champ de bataille comme feuille de carte.</translation>
    </message>
    <message>
        <source>Skirmark Scenario Files (*.scn)|*.scn|All Files (*.*)|*.*</source>
        <translation>Fichiers de scénario Skirmark (*.scn)|*.scn|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Unable to save scenario as &apos;%1&apos;.</source>
        <translation>Impossible d&apos;enregistrer le scénario sous &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Overwrite file &apos;%1&apos;?</source>
        <translation>Écraser le fichier &apos;%1&apos;&#xa0;?</translation>
    </message>
    <message>
        <source>Save Successful</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>Scenario saved as &apos;%1&apos;.</source>
        <translation>Scénario enregistré sous &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Saving Map Sheet...</source>
        <translation>Enregistrement de la feuille de carte...</translation>
    </message>
    <message>
        <source>Unable to save map sheet as &apos;%1&apos;.</source>
        <translation>Impossible d&apos;enregistrer la feuille de carte sous &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Map sheet saved as &apos;%1&apos;.</source>
        <translation>Feuille de carte enregistrée sous &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Save Map Sheet</source>
        <translation>Enregistrer la feuille de carte</translation>
    </message>
    <message>
        <source>A map sheet holds at most 99 x 99 hexes; this battlefield has %1 x %2.</source>
        <translation>Une feuille de carte contient au plus 99 x 99 hexagones&#xa0;; ce champ de bataille en a %1 x %2.</translation>
    </message>
    <message>
        <source>Hosting the table at %1.</source>
        <translation>Table accueillie à %1.</translation>
    </message>
    <message>
        <source>Joining the table at %1: the game comes from the players there.</source>
        <translation>Rejoindre la table à %1&#xa0;: la partie vient des joueurs qui s&apos;y trouvent.</translation>
    </message>
    <message>
        <source>Host Table</source>
        <translation>Accueillir une table</translation>
    </message>
    <message>
        <source>Join Table</source>
        <translation>Rejoindre une table</translation>
    </message>
    <message>
        <source>Unable to read the password file &apos;%1&apos;.</source>
        <translation>Impossible de lire le fichier de mot de passe &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Left the table. The game stays open here.</source>
        <translation>Table quittée. La partie reste ouverte ici.</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exporter une image</translation>
    </message>
    <message>
        <source>PNG Images (*.png)|*.png|All Files (*.*)|*.*</source>
        <translation>Images PNG (*.png)|*.png|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Exporting Image...</source>
        <translation>Exportation de l&apos;image...</translation>
    </message>
    <message>
        <source>&amp;Create Battlefield...          </source>
        <translation>&amp;Créer un champ de bataille...          </translation>
    </message>
    <message>
        <source>&amp;New Map Sheet...</source>
        <translation>&amp;Nouvelle feuille de carte...</translation>
    </message>
    <message>
        <source>&amp;Open Scenario</source>
        <translation>&amp;Ouvrir un scénario</translation>
    </message>
    <message>
        <source>&amp;Save Scenario          </source>
        <translation>&amp;Enregistrer le scénario          </translation>
    </message>
    <message>
        <source>Save Scenario &amp;As...          </source>
        <translation>Enregistrer le scénario &amp;sous...          </translation>
    </message>
    <message>
        <source>Save &amp;Map Sheet As...</source>
        <translation>Enregistrer comme &amp;feuille de carte...</translation>
    </message>
    <message>
        <source>Export &amp;Image...</source>
        <translation>Exporter une &amp;image...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exporter en P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>E&amp;xit          </source>
        <translation>&amp;Quitter          </translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Flip Selection</source>
        <translation>Retourner la sé&amp;lection</translation>
    </message>
    <message>
        <source>&amp;Mirror Selection</source>
        <translation>Sélection en &amp;miroir</translation>
    </message>
    <message>
        <source>&amp;Add Object...          </source>
        <translation>&amp;Ajouter un objet...          </translation>
    </message>
    <message>
        <source>&amp;Edit Terrain</source>
        <translation>Modifier le &amp;terrain</translation>
    </message>
    <message>
        <source>&amp;Underlay Image...</source>
        <translation>Image de &amp;fond...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Display Cursor?</source>
        <translation>Afficher le curseur&#xa0;?</translation>
    </message>
    <message>
        <source>Display Hex Borders?</source>
        <translation>Afficher les bords des hexagones&#xa0;?</translation>
    </message>
    <message>
        <source>Display Map Area Borders?</source>
        <translation>Afficher les limites des zones de carte&#xa0;?</translation>
    </message>
    <message>
        <source>Display Numbers?</source>
        <translation>Afficher les numéros&#xa0;?</translation>
    </message>
    <message>
        <source>Display Objects?</source>
        <translation>Afficher les objets&#xa0;?</translation>
    </message>
    <message>
        <source>Display Terrain?</source>
        <translation>Afficher le terrain&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nouvelle partie...</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Enregistrer la partie</translation>
    </message>
    <message>
        <source>Save Game &amp;As...</source>
        <translation>Enregistrer la partie &amp;sous...</translation>
    </message>
    <message>
        <source>End &amp;Turn</source>
        <translation>&amp;Fin du tour</translation>
    </message>
    <message>
        <source>Add N&amp;ote...</source>
        <translation>Ajouter une n&amp;ote...</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>R&amp;ules...</source>
        <translation>Rè&amp;gles...</translation>
    </message>
    <message>
        <source>Plan &amp;Move</source>
        <translation>Planifier un &amp;mouvement</translation>
    </message>
    <message>
        <source>&amp;Fire Panel</source>
        <translation>Panneau de &amp;tir</translation>
    </message>
    <message>
        <source>&amp;Host Table...</source>
        <translation>&amp;Accueillir une table...</translation>
    </message>
    <message>
        <source>&amp;Join Table...</source>
        <translation>Re&amp;joindre une table...</translation>
    </message>
    <message>
        <source>&amp;Leave Table</source>
        <translation>&amp;Quitter la table</translation>
    </message>
    <message>
        <source>&amp;Contents          </source>
        <translation>&amp;Sommaire          </translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Dice Roller...          </source>
        <translation>&amp;Lanceur de dés...          </translation>
    </message>
    <message>
        <source>&amp;About...          </source>
        <translation>À &amp;propos...          </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Battlefield</source>
        <translation>&amp;Champ de bataille</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Save scenario?</source>
        <translation>Enregistrer le scénario&#xa0;?</translation>
    </message>
    <message>
        <source>Save scenario &apos;%1&apos;?</source>
        <translation>Enregistrer le scénario &apos;%1&apos;&#xa0;?</translation>
    </message>
    <message>
        <source>Save Scenario?</source>
        <translation>Enregistrer le scénario&#xa0;?</translation>
    </message>
    <message>
        <source>Unit &amp;Palette</source>
        <translation>&amp;Palette d&apos;unités</translation>
    </message>
    <message>
        <source>Unit %1 of %2 on %3: %4</source>
        <translation>Unité %1 sur %2 en %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
</context>
</TS>
