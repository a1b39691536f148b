<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>GameTransfer</name>
    <message>
        <source>it is not encrypted (https)</source>
        <translation>sie ist nicht verschlüsselt (https)</translation>
    </message>
    <message>
        <source>it is no address</source>
        <translation>sie ist keine Adresse</translation>
    </message>
    <message>
        <source>it carries a user name</source>
        <translation>sie enthält einen Benutzernamen</translation>
    </message>
    <message>
        <source>it is not https</source>
        <translation>sie ist nicht https</translation>
    </message>
    <message>
        <source>it is on neither this account&apos;s server nor the room&apos;s</source>
        <translation>sie liegt weder auf dem Server dieses Kontos noch auf dem des Raums</translation>
    </message>
    <message>
        <source>it took too long</source>
        <translation>es dauerte zu lange</translation>
    </message>
    <message>
        <source>it is larger than said</source>
        <translation>es ist größer als angegeben</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>der Server antwortete %1</translation>
    </message>
</context>
<context>
    <name>TableConnection</name>
    <message>
        <source>The server closed the connection before this seat signed in: the account, its password or the server&apos;s certificate may be wrong.</source>
        <translation>Der Server hat die Verbindung geschlossen, bevor sich dieser Platz angemeldet hat: Das Konto, sein Passwort oder das Zertifikat des Servers ist vielleicht falsch.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>Die Verbindung wurde geschlossen.</translation>
    </message>
    <message>
        <source>The room refused this seat.</source>
        <translation>Der Raum hat diesen Platz abgelehnt.</translation>
    </message>
    <message>
        <source>The room&apos;s password is wrong.</source>
        <translation>Das Passwort des Raums ist falsch.</translation>
    </message>
    <message>
        <source>That name is taken in the room.</source>
        <translation>Dieser Name ist im Raum schon vergeben.</translation>
    </message>
    <message>
        <source>The room does not let this account in.</source>
        <translation>Der Raum lässt dieses Konto nicht herein.</translation>
    </message>
    <message>
        <source>The server would not set up the new room.</source>
        <translation>Der Server wollte den neuen Raum nicht einrichten.</translation>
    </message>
    <message>
        <source>The server could not be reached.</source>
        <translation>Der Server war nicht erreichbar.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>an error</source>
        <translation>ein Fehler</translation>
    </message>
    <message>
        <source>the service&apos;s answer has no place</source>
        <translation>die Antwort des Dienstes nennt keinen Ort</translation>
    </message>
    <message>
        <source>the service&apos;s answer has no valid place</source>
        <translation>die Antwort des Dienstes nennt keinen gültigen Ort</translation>
    </message>
</context>
<context>
    <name>TableSeat</name>
    <message>
        <source>The game does not replay: %1</source>
        <translation>Das Spiel lässt sich nicht nachspielen: %1</translation>
    </message>
    <message>
        <source>Passed over a message from %1: %2.</source>
        <translation>Eine Nachricht von %1 übergangen: %2.</translation>
    </message>
    <message>
        <source>%1 asked for the chair of player %2, who is not in the game.</source>
        <translation>%1 wollte den Platz von Spieler %2, der nicht im Spiel ist.</translation>
    </message>
    <message>
        <source>%1 asked for the chair of player %2, which %3 holds.</source>
        <translation>%1 wollte den Platz von Spieler %2, den %3 innehat.</translation>
    </message>
    <message>
        <source>Passed over a step from %1: %2.</source>
        <translation>Einen Schritt von %1 übergangen: %2.</translation>
    </message>
    <message>
        <source>it has no check value</source>
        <translation>er hat keinen Prüfwert</translation>
    </message>
    <message>
        <source>%1 holds no chair</source>
        <translation>%1 hat keinen Platz</translation>
    </message>
    <message>
        <source>another step came first</source>
        <translation>ein anderer Schritt kam zuerst</translation>
    </message>
    <message>
        <source>its check value is wrong</source>
        <translation>sein Prüfwert ist falsch</translation>
    </message>
    <message>
        <source>Passed over a game from %1: it is larger than %2 MB.</source>
        <translation>Ein Spiel von %1 übergangen: Es ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>Passed over a game from %1: %2</source>
        <translation>Ein Spiel von %1 übergangen: %2</translation>
    </message>
    <message>
        <source>Passed over a game from %1: it is not the game its address was given for.</source>
        <translation>Ein Spiel von %1 übergangen: Es ist nicht das Spiel, für das seine Adresse angegeben wurde.</translation>
    </message>
    <message>
        <source>the upload service did not answer</source>
        <translation>der Dienst zum Hochladen hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the place the server gave: %1</source>
        <translation>der Ort, den der Server nannte: %1</translation>
    </message>
    <message>
        <source>Passed over the game at the address from %1: its size is not the one given.</source>
        <translation>Das Spiel an der Adresse von %1 übergangen: Seine Größe ist nicht die angegebene.</translation>
    </message>
    <message>
        <source>The game from %1 could not be fetched (%2): asking for it in parts.</source>
        <translation>Das Spiel von %1 ließ sich nicht abrufen (%2): Es wird in Teilen angefordert.</translation>
    </message>
    <message>
        <source>no upload service</source>
        <translation>kein Dienst zum Hochladen</translation>
    </message>
    <message>
        <source>The game could not be uploaded (%1): it goes in parts.</source>
        <translation>Das Spiel ließ sich nicht hochladen (%1): Es geht in Teilen.</translation>
    </message>
    <message>
        <source>Passed over the address of a game from %1: %2.</source>
        <translation>Die Adresse eines Spiels von %1 übergangen: %2.</translation>
    </message>
</context>
</TS>
