<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</context>
</TS>
