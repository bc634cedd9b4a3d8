<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Tarsel</name>
    <message>
        <source>Write access</source>
        <translation>Schreibzugriff</translation>
    </message>
    <message>
        <source>Read and write</source>
        <translation>Lesen und Schreiben</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Nur Lesen</translation>
    </message>
    <message>
        <source>Read &amp; Write</source>
        <translation>Lesen &amp; Schreiben</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Wird umgestellt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Storage used</source>
        <translation>Belegter Speicher</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>Switching…</source>
        <translation>Wird umgestellt …</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Show this drive in the file manager</source>
        <translation>Dieses Laufwerk im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>Wird ausgeworfen …</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Auswerfen</translation>
    </message>
    <message>
        <source>Safely eject this drive</source>
        <translation>Dieses Laufwerk sicher auswerfen</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>total</source>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>%1% used</source>
        <translation>%1 % belegt</translation>
    </message>
    <message>
        <source>Free space shows once the drive is mounted.</source>
        <translation>Der freie Speicher erscheint, sobald das Laufwerk eingehängt ist.</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Belegt %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>Frei %1</translation>
    </message>
    <message>
        <source>Eject %1</source>
        <translation>%1 auswerfen</translation>
    </message>
    <message>
        <source>Copy Device Identifier</source>
        <translation>Gerätekennung kopieren</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>%1 drives</source>
        <translation>%1-Laufwerke</translation>
    </message>
    <message>
        <source>Plug in a drive or SD card</source>
        <translation>Schließe ein Laufwerk oder eine SD-Karte an</translation>
    </message>
    <message>
        <source>Phones &amp; cameras</source>
        <translation>Telefone &amp; Kameras</translation>
    </message>
    <message>
        <source>Plug in an iPhone with its cable</source>
        <translation>Schließe ein iPhone mit seinem Kabel an</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Auf diesem Computer</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>Tab: the drive&apos;s files</extracomment>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Overview</source>
        <extracomment>Tab: the drive&apos;s overview</extracomment>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Plug in a drive</source>
        <translation>Schließe ein Laufwerk an</translation>
    </message>
    <message>
        <source>Tarsel is listening. Any Windows (NTFS) drive opens with read and write the moment you plug it in.</source>
        <translation>Tarsel hört zu. Jedes Windows-Laufwerk (NTFS) öffnet sich mit Lesen und Schreiben, sobald du es anschließt.</translation>
    </message>
    <message>
        <source>USB sticks</source>
        <translation>USB-Sticks</translation>
    </message>
    <message>
        <source>SSDs &amp; hard drives</source>
        <translation>SSDs &amp; Festplatten</translation>
    </message>
    <message>
        <source>SD cards</source>
        <translation>SD-Karten</translation>
    </message>
    <message>
        <source>Tarsel also lives in your system tray, so you can close this window and keep working.</source>
        <translation>Tarsel wohnt auch in deiner Systemablage, du kannst dieses Fenster also schließen und weiterarbeiten.</translation>
    </message>
    <message>
        <source>Finishing the update</source>
        <translation>Update wird abgeschlossen</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Details: </translation>
    </message>
    <message>
        <source>Force Eject</source>
        <translation>Auswerfen erzwingen</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Erzwingen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Refresh Drives</source>
        <translation>Laufwerke aktualisieren</translation>
    </message>
    <message>
        <source>Tarsel Setup Guide</source>
        <translation>Tarsel-Einrichtungsanleitung</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>Contact Support…</source>
        <translation>Support kontaktieren …</translation>
    </message>
    <message>
        <source>Quit Tarsel</source>
        <translation>Tarsel beenden</translation>
    </message>
    <message>
        <source>Switching to read &amp; write…</source>
        <translation>Wird auf Lesen &amp; Schreiben umgestellt …</translation>
    </message>
    <message>
        <source>Switching to read-only…</source>
        <translation>Wird auf Nur Lesen umgestellt …</translation>
    </message>
    <message>
        <source>Not mounted</source>
        <translation>Nicht eingehängt</translation>
    </message>
    <message>
        <source>Read &amp; write</source>
        <translation>Lesen &amp; Schreiben</translation>
    </message>
    <message>
        <source> · Read-only</source>
        <translation> · Nur Lesen</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Nur Lesen</translation>
    </message>
    <message>
        <source> free</source>
        <translation> frei</translation>
    </message>
    <message>
        <source>Write access for </source>
        <translation>Schreibzugriff für </translation>
    </message>
    <message>
        <source>Setup needed</source>
        <translation>Einrichtung nötig</translation>
    </message>
    <message>
        <source>Finishing update…</source>
        <translation>Update wird abgeschlossen …</translation>
    </message>
    <message>
        <source>Restart to finish update</source>
        <translation>Neu starten, um das Update abzuschließen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Any Windows (NTFS) drive opens with read and write.</source>
        <translation>Jedes Windows-Laufwerk (NTFS) öffnet sich mit Lesen und Schreiben.</translation>
    </message>
    <message>
        <source>Open Tarsel</source>
        <translation>Tarsel öffnen</translation>
    </message>
    <message>
        <source>Eject All</source>
        <translation>Alle auswerfen</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings page title</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>System</source>
        <comment>Settings page title</comment>
        <translation>System</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings page title</comment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish setup to write to drives</source>
        <translation>Schließe die Einrichtung ab, um auf Laufwerke zu schreiben</translation>
    </message>
    <message>
        <source>Tarsel is restarting its helper after the update. Drives switch back to read and write within 2 minutes.</source>
        <translation>Tarsel startet seinen Helfer nach dem Update neu. Laufwerke sind in 2 Minuten wieder les- und schreibbar.</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Neustart nötig</translation>
    </message>
    <message>
        <source>Restart your computer to finish Tarsel&apos;s update</source>
        <translation>Starte deinen Computer neu, um das Tarsel-Update abzuschließen</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Short status: Tarsel works</comment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Tarsel is ready</source>
        <translation>Tarsel ist bereit</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Einstellungen (Strg+,)</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Null KB</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>Couldn&apos;t mount the drive (%1).</source>
        <translation>Das Laufwerk konnte nicht eingehängt werden (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t eject the drive (%1).</source>
        <translation>Das Laufwerk konnte nicht ausgeworfen werden (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t unmount the drive (%1).</source>
        <translation>Das Laufwerk konnte nicht ausgehängt werden (%1).</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>error %1</source>
        <comment>An error code</comment>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>The drive %1 is no longer connected.</source>
        <translation>Das Laufwerk %1 ist nicht mehr angeschlossen.</translation>
    </message>
    <message>
        <source>NTFS · Not mounted</source>
        <translation>NTFS · Nicht eingehängt</translation>
    </message>
    <message>
        <source>NTFS · Read-only</source>
        <translation>NTFS · Nur Lesen</translation>
    </message>
    <message>
        <source>NTFS · Read &amp; write</source>
        <translation>NTFS · Lesen &amp; Schreiben</translation>
    </message>
    <message>
        <source>%1 · Read-only</source>
        <translation>%1 · Nur Lesen</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 frei</translation>
    </message>
    <message>
        <source>Switching to read and write…</source>
        <translation>Wird auf Lesen und Schreiben umgestellt …</translation>
    </message>
    <message>
        <source>Read-only, opened by Linux</source>
        <translation>Nur Lesen, von Linux geöffnet</translation>
    </message>
    <message>
        <source>Read-only, through Tarsel</source>
        <translation>Nur Lesen, über Tarsel</translation>
    </message>
    <message>
        <source>Read and write, through Tarsel</source>
        <translation>Lesen und Schreiben, über Tarsel</translation>
    </message>
    <message>
        <source>Read and write, built into Linux</source>
        <translation>Lesen und Schreiben, in Linux eingebaut</translation>
    </message>
    <message>
        <source>Read-only (the drive or card is locked)</source>
        <translation>Nur Lesen (das Laufwerk oder die Karte ist gesperrt)</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Label: the drive&apos;s file system, e.g. NTFS</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>Label: how the drive is connected, e.g. USB</comment>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Label: the drive&apos;s device name, e.g. disk4s1</comment>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Mounted at</source>
        <translation>Eingehängt unter</translation>
    </message>
    <message>
        <source>Finish setup to turn on writing.</source>
        <translation>Schließe die Einrichtung ab, um das Schreiben einzuschalten.</translation>
    </message>
    <message>
        <source>Tarsel is finishing its update. Writing turns back on within 2 minutes.</source>
        <translation>Tarsel schließt sein Update ab. Das Schreiben ist in 2 Minuten wieder an.</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update. Writing turns back on after that.</source>
        <translation>Starte deinen Computer neu, um das Update abzuschließen. Danach ist das Schreiben wieder an.</translation>
    </message>
    <message>
        <source>Opening again after the update. If Linux is slow to start the new Tarsel File System, this can take a few minutes.</source>
        <translation>Wird nach dem Update wieder geöffnet. Wenn Linux das neue Tarsel File System langsam startet, kann das ein paar Minuten dauern.</translation>
    </message>
    <message>
        <source>Turning on write access. This takes a moment.</source>
        <translation>Schreibzugriff wird eingeschaltet. Das dauert einen Moment.</translation>
    </message>
    <message>
        <source>Saving any pending changes, then switching to read-only.</source>
        <translation>Ausstehende Änderungen werden gesichert, dann wird auf Nur Lesen umgestellt.</translation>
    </message>
    <message>
        <source>Not mounted. Flip to Read &amp; Write to open it with write access.</source>
        <translation>Nicht eingehängt. Stelle auf Lesen &amp; Schreiben, um es mit Schreibzugriff zu öffnen.</translation>
    </message>
    <message>
        <source>Files on this drive can be created, changed and deleted.</source>
        <translation>Auf diesem Laufwerk können Dateien erstellt, geändert und gelöscht werden.</translation>
    </message>
    <message>
        <source>Nothing on this drive can be changed. Flip to Read &amp; Write to edit it.</source>
        <translation>Auf diesem Laufwerk lässt sich nichts ändern. Stelle auf Lesen &amp; Schreiben, um es zu bearbeiten.</translation>
    </message>
    <message>
        <source>%1 drives work on every Linux computer without Tarsel. They&apos;re listed here so you can manage all your drives in one window.</source>
        <translation>%1-Laufwerke funktionieren auf jedem Linux-Computer ohne Tarsel. Sie stehen hier, damit du alle Laufwerke in einem Fenster verwaltest.</translation>
    </message>
    <message>
        <source>Linux opened this drive read-only. If it&apos;s an SD card, check the small lock switch on its side.</source>
        <translation>Linux hat dieses Laufwerk schreibgeschützt geöffnet. Wenn es eine SD-Karte ist, prüfe den kleinen Sperrschalter an der Seite.</translation>
    </message>
    <message>
        <source>Linux needs you to allow Tarsel File System once.</source>
        <translation>Linux braucht einmal deine Erlaubnis für Tarsel File System.</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Einrichtung öffnen</translation>
    </message>
    <message>
        <source>Drives switch back to read and write by themselves in about 2 minutes. To finish right away, restart your computer.</source>
        <translation>Laufwerke werden in etwa 2 Minuten von selbst wieder les- und schreibbar. Um sofort fertig zu werden, starte deinen Computer neu.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update</source>
        <translation>Starte deinen Computer neu, um das Update abzuschließen</translation>
    </message>
    <message>
        <source>Tarsel was updated, and Linux uses the new version after a restart. Until then drives open read-only.</source>
        <translation>Tarsel wurde aktualisiert, und Linux nutzt die neue Version nach einem Neustart. Bis dahin öffnen sich Laufwerke schreibgeschützt.</translation>
    </message>
    <message>
        <source>Shows the system&apos;s Restart dialog. Your computer only restarts if you confirm.</source>
        <translation>Zeigt den Neustart-Dialog des Systems. Dein Computer startet nur neu, wenn du bestätigst.</translation>
    </message>
    <message>
        <source>Checking the new version…</source>
        <translation>Die neue Version wird geprüft …</translation>
    </message>
    <message>
        <source>Checking Tarsel File System…</source>
        <translation>Tarsel File System wird geprüft …</translation>
    </message>
    <message>
        <source>Waiting for the previous helper to close…</source>
        <translation>Warten, bis sich der vorherige Helfer beendet …</translation>
    </message>
    <message>
        <source>Starting the new helper…</source>
        <translation>Der neue Helfer wird gestartet …</translation>
    </message>
    <message>
        <source>Almost done…</source>
        <translation>Gleich fertig …</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <comment>The Desktop folder</comment>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Documents</source>
        <comment>The Documents folder</comment>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>The Downloads folder</comment>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Tarsel isn&apos;t allowed to open this folder. Check the folder&apos;s permissions, or allow Tarsel to read it.</source>
        <translation>Tarsel darf diesen Ordner nicht öffnen. Prüfe die Rechte des Ordners oder erlaube Tarsel, ihn zu lesen.</translation>
    </message>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>Dieser Ordner ist nicht mehr da.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 Objekt</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Objekte</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Move Items Here</source>
        <translation>Objekte hierher bewegen</translation>
    </message>
    <message>
        <source>Get Info</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Versteckte Dateien ausblenden</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Versteckte Dateien einblenden</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <comment>The usual app in the Open With menu</comment>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Menu item: open the selected items</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Copy “%1”</source>
        <translation>„%1“ kopieren</translation>
    </message>
    <message>
        <source>Copy %1 Items</source>
        <translation>%1 Objekte kopieren</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopieren nach</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Bewegen nach</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen …</translation>
    </message>
    <message>
        <source>Compress “%1”</source>
        <translation>„%1“ komprimieren</translation>
    </message>
    <message>
        <source>Compress %1 Items</source>
        <translation>%1 Objekte komprimieren</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb legen</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Reading photos…</source>
        <translation>Fotos werden gelesen …</translation>
    </message>
    <message>
        <source>Unlock it and tap Trust</source>
        <translation>Entsperre es und tippe auf Vertrauen</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Wird importiert …</translation>
    </message>
    <message>
        <source>%1 photos and videos</source>
        <translation>%1 Fotos und Videos</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect</source>
        <translation>Keine Verbindung möglich</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Tarsel follows your system unless you pick a language.</source>
        <translation>Tarsel folgt deinem System, solange du keine Sprache wählst.</translation>
    </message>
    <message>
        <source>Same as System</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>Wait until the copies finish: Tarsel closes and opens again to change language.</source>
        <translation>Warte, bis die Kopien fertig sind: Tarsel schließt sich und öffnet sich wieder, um die Sprache zu wechseln.</translation>
    </message>
    <message>
        <source>Tarsel closes and opens again in %1.</source>
        <translation>Tarsel schließt sich und öffnet sich wieder auf %1.</translation>
    </message>
    <message>
        <source>Reopen in English</source>
        <translation>Auf Deutsch neu öffnen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Enter a new name for “%1”.</source>
        <translation>Gib einen neuen Namen für „%1“ ein.</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column header: file name</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Read and write Windows (NTFS) drives on your computer.</source>
        <translation>Windows-Laufwerke (NTFS) auf deinem Computer lesen und beschreiben.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>NTFS engine</source>
        <translation>NTFS-Engine</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Settings section title</comment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Startup</source>
        <comment>Settings section title</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Open Tarsel at login</source>
        <translation>Tarsel bei der Anmeldung öffnen</translation>
    </message>
    <message>
        <source>Stays in the system tray, so drives switch to read and write the moment they&apos;re plugged in.</source>
        <translation>Bleibt in der Systemablage, damit Laufwerke beim Anschließen sofort les- und schreibbar werden.</translation>
    </message>
    <message>
        <source>Write on connect</source>
        <translation>Beim Anschließen schreiben</translation>
    </message>
    <message>
        <source>Give NTFS drives read and write access as soon as they&apos;re connected.</source>
        <translation>NTFS-Laufwerke bekommen Lese- und Schreibzugriff, sobald sie angeschlossen sind.</translation>
    </message>
    <message>
        <source>Copying</source>
        <comment>Settings section title</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Check copies</source>
        <translation>Kopien prüfen</translation>
    </message>
    <message>
        <source>After copying, read every file back from the drive and compare its SHA-256 checksum with the original&apos;s. Copies take about twice as long. A copy that doesn&apos;t match is deleted, and you&apos;re told.</source>
        <translation>Nach dem Kopieren jede Datei vom Laufwerk zurücklesen und ihre SHA-256-Prüfsumme mit der des Originals vergleichen. Kopien dauern etwa doppelt so lange. Eine Kopie, die nicht übereinstimmt, wird gelöscht, und du erfährst es.</translation>
    </message>
    <message>
        <source>Check copies after copying</source>
        <translation>Kopien nach dem Kopieren prüfen</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section title</comment>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Release Page ↗</source>
        <translation>Versionsseite ↗</translation>
    </message>
    <message>
        <source>Check automatically</source>
        <translation>Automatisch suchen</translation>
    </message>
    <message>
        <source>Once a day, and when Tarsel opens. Your package manager installs updates.</source>
        <translation>Einmal am Tag und beim Öffnen von Tarsel. Dein Paketmanager installiert Updates.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Almost on: your desktop is waiting for your OK. Turn Tarsel on in your desktop&apos;s startup applications.</source>
        <translation>Fast an: Deine Arbeitsumgebung wartet auf dein OK. Schalte Tarsel in den Startprogrammen deiner Arbeitsumgebung ein.</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Autostart-Ordner öffnen</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>Alles bereit</translation>
    </message>
    <message>
        <source>Plug in a Windows (NTFS) drive. It opens with read and write, ready for your files.</source>
        <translation>Schließe ein Windows-Laufwerk (NTFS) an. Es öffnet sich mit Lesen und Schreiben, bereit für deine Dateien.</translation>
    </message>
    <message>
        <source>Listening for a drive…</source>
        <translation>Warten auf ein Laufwerk …</translation>
    </message>
    <message>
        <source>It&apos;s yours. </source>
        <translation>Es gehört dir. </translation>
    </message>
    <message>
        <source>Write something.</source>
        <translation>Schreib etwas.</translation>
    </message>
    <message>
        <source>%1 is ready. Drag any file onto it in the file manager to try it.</source>
        <translation>%1 ist bereit. Zieh eine beliebige Datei im Dateimanager darauf, um es auszuprobieren.</translation>
    </message>
    <message>
        <source>Stays in the system tray, so drives are ready the moment they&apos;re plugged in.</source>
        <translation>Bleibt in der Systemablage, damit Laufwerke beim Anschließen sofort bereit sind.</translation>
    </message>
    <message>
        <source>Set up Tarsel</source>
        <translation>Tarsel einrichten</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Schritt %1 von 3</translation>
    </message>
    <message>
        <source>About a minute</source>
        <translation>Etwa eine Minute</translation>
    </message>
    <message>
        <source>The one-time approvals your computer needs. Tarsel checks them every time it opens.</source>
        <translation>Die einmaligen Freigaben, die dein Computer braucht. Tarsel prüft sie bei jedem Öffnen.</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>Hintergrundhelfer</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Allow Helper</source>
        <translation>Helfer erlauben</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Everything is turned on</source>
        <translation>Alles ist eingeschaltet</translation>
    </message>
    <message>
        <source>Something needs your OK</source>
        <translation>Etwas braucht dein OK</translation>
    </message>
    <message>
        <source>Background helper</source>
        <comment>Settings section title</comment>
        <translation>Hintergrundhelfer</translation>
    </message>
    <message>
        <source>Helper tools</source>
        <translation>Helfer-Werkzeuge</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Settings section title</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>File system still off?</source>
        <translation>Dateisystem noch aus?</translation>
    </message>
    <message>
        <source>Check that /sbin/mount.tarsel is installed and executable, then choose Check again.</source>
        <translation>Prüfe, ob /sbin/mount.tarsel installiert und ausführbar ist, und wähle dann Erneut prüfen.</translation>
    </message>
    <message>
        <source>Setup Guide ↗</source>
        <translation>Einrichtungsanleitung ↗</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Kommst du nicht weiter?</translation>
    </message>
    <message>
        <source>Open a support ticket on %1. A real person replies, usually within a day.</source>
        <translation>Öffne ein Support-Ticket auf %1. Ein echter Mensch antwortet, meist innerhalb eines Tages.</translation>
    </message>
    <message>
        <source>Contact Support ↗</source>
        <translation>Support kontaktieren ↗</translation>
    </message>
    <message>
        <source>Welcome to Tarsel</source>
        <translation>Willkommen bei Tarsel</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Willkommen bei</translation>
    </message>
    <message>
        <source>Read and write Windows (NTFS) drives on your computer. Copy, rename and delete, like on any other disk.</source>
        <translation>Windows-Laufwerke (NTFS) auf deinem Computer lesen und beschreiben. Kopieren, umbenennen und löschen wie auf jedem anderen Datenträger.</translation>
    </message>
    <message>
        <source>Write to NTFS drives</source>
        <translation>Auf NTFS-Laufwerke schreiben</translation>
    </message>
    <message>
        <source>USB sticks, SSDs, hard drives and SD cards formatted for Windows.</source>
        <translation>USB-Sticks, SSDs, Festplatten und SD-Karten, die für Windows formatiert sind.</translation>
    </message>
    <message>
        <source>Built into Linux</source>
        <translation>In Linux eingebaut</translation>
    </message>
    <message>
        <source>Uses the kernel&apos;s own file system interface, FUSE. Nothing else to install.</source>
        <translation>Nutzt die Dateisystem-Schnittstelle des Kernels selbst, FUSE. Sonst ist nichts zu installieren.</translation>
    </message>
    <message>
        <source>Always ready</source>
        <translation>Immer bereit</translation>
    </message>
    <message>
        <source>Lives in your system tray and switches drives the moment they&apos;re plugged in.</source>
        <translation>Wohnt in deiner Systemablage und stellt Laufwerke um, sobald sie angeschlossen werden.</translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>noch wenige Sekunden</translation>
    </message>
    <message>
        <source>about %1 seconds left</source>
        <translation>noch etwa %1 Sekunden</translation>
    </message>
    <message>
        <source>about %1 hours left</source>
        <translation>noch etwa %1 Stunden</translation>
    </message>
    <message>
        <source>about a minute left</source>
        <translation>noch etwa eine Minute</translation>
    </message>
    <message>
        <source>about %1 minutes left</source>
        <translation>noch etwa %1 Minuten</translation>
    </message>
    <message>
        <source>Tarsel</source>
        <translation>Tarsel</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>What Tarsel does</source>
        <translation>Was Tarsel macht</translation>
    </message>
    <message>
        <source>Turn on Tarsel File System</source>
        <translation>Tarsel File System einschalten</translation>
    </message>
    <message>
        <source>Once per computer</source>
        <translation>Einmal pro Computer</translation>
    </message>
    <message>
        <source>And you&apos;re done</source>
        <translation>Und fertig</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2, done</source>
        <translation>Schritt %1 von 3: %2, erledigt</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2, current step</source>
        <translation>Schritt %1 von 3: %2, aktueller Schritt</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2</source>
        <translation>Schritt %1 von 3: %2</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>Anmeldeobjekte öffnen</translation>
    </message>
    <message>
        <source>Approvals</source>
        <translation>Freigaben</translation>
    </message>
    <message>
        <source>Tarsel was updated. Your computer starts using the new Tarsel File System after a restart. Save your work, then restart your computer.</source>
        <translation>Tarsel wurde aktualisiert. Dein Computer nutzt das neue Tarsel File System nach einem Neustart. Sichere deine Arbeit und starte dann deinen Computer neu.</translation>
    </message>
    <message>
        <source>Linux lets only an administrator switch on a new file system. It&apos;s one password, once per computer.</source>
        <translation>Linux lässt nur einen Administrator ein neues Dateisystem einschalten. Es ist ein Passwort, einmal pro Computer.</translation>
    </message>
    <message>
        <source>Until then Tarsel File System can show as missing. That&apos;s expected, and nothing needs changing.</source>
        <translation>Bis dahin kann Tarsel File System als fehlend erscheinen. Das ist normal, und nichts muss geändert werden.</translation>
    </message>
    <message>
        <source>No password prompt? Choose </source>
        <translation>Keine Passwortabfrage? Wähle </translation>
    </message>
    <message>
        <source> again, or ask an administrator to install </source>
        <translation> erneut, oder bitte einen Administrator, Folgendes zu installieren: </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Reads and writes NTFS drives</source>
        <translation>Liest und schreibt NTFS-Laufwerke</translation>
    </message>
    <message>
        <source>Allow the background helper</source>
        <translation>Den Hintergrundhelfer erlauben</translation>
    </message>
    <message>
        <source>Tarsel was updated, but the previous version&apos;s helper is still running. A restart swaps it for the new one. Save your work, then restart your computer.</source>
        <translation>Tarsel wurde aktualisiert, aber der Helfer der vorigen Version läuft noch. Ein Neustart tauscht ihn gegen den neuen. Sichere deine Arbeit und starte dann deinen Computer neu.</translation>
    </message>
    <message>
        <source>Until then drives open read-only. Nothing in your settings needs changing.</source>
        <translation>Bis dahin öffnen sich Laufwerke schreibgeschützt. In deinen Einstellungen muss nichts geändert werden.</translation>
    </message>
    <message>
        <source>Your computer asks for your password to confirm. That&apos;s your computer, not Tarsel.</source>
        <translation>Dein Computer fragt zur Bestätigung nach deinem Passwort. Das ist dein Computer, nicht Tarsel.</translation>
    </message>
    <message>
        <source>Hands NTFS drives over to Tarsel</source>
        <translation>Übergibt NTFS-Laufwerke an Tarsel</translation>
    </message>
    <message>
        <source>Tarsel File System and its helper are on</source>
        <translation>Tarsel File System und sein Helfer sind eingeschaltet</translation>
    </message>
    <message>
        <source>Tarsel File System is on</source>
        <translation>Tarsel File System ist eingeschaltet</translation>
    </message>
    <message>
        <source>Your computer now hands your NTFS drives to Tarsel. You won&apos;t need to do this again on this computer.</source>
        <translation>Dein Computer übergibt deine NTFS-Laufwerke jetzt an Tarsel. Auf diesem Computer musst du das nicht noch einmal tun.</translation>
    </message>
    <message>
        <source>On</source>
        <comment>A switch&apos;s state</comment>
        <extracomment>A switch&apos;s state</extracomment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Changed your mind later? An administrator can remove /sbin/mount.tarsel.</source>
        <translation>Später anders entschieden? Ein Administrator kann /sbin/mount.tarsel entfernen.</translation>
    </message>
    <message>
        <source>Approval %1 of %2</source>
        <translation>Freigabe %1 von %2</translation>
    </message>
    <message>
        <source>Waiting for a restart</source>
        <translation>Warten auf einen Neustart</translation>
    </message>
    <message>
        <source>Not turned on yet</source>
        <translation>Noch nicht eingeschaltet</translation>
    </message>
    <message>
        <source>Watching for the switch…</source>
        <translation>Warten auf den Schalter …</translation>
    </message>
    <message>
        <source>%1 is on in Tarsel&apos;s settings.</source>
        <translation>%1 ist in den Einstellungen von Tarsel eingeschaltet.</translation>
    </message>
    <message>
        <source>In %1, %2: turn on %3.</source>
        <translation>In %1, %2: %3 einschalten.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Waiting for your approval in Login Items</source>
        <translation>Wartet auf deine Freigabe in den Anmeldeobjekten</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Eingeschaltet</translation>
    </message>
    <message>
        <source>Enabled · version %1</source>
        <translation>Eingeschaltet · Version %1</translation>
    </message>
    <message>
        <source>Missing from the app</source>
        <translation>Fehlt in der App</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Tarsel %1 is available. Your package manager installs it.</source>
        <translation>Tarsel %1 ist verfügbar. Dein Paketmanager installiert es.</translation>
    </message>
    <message>
        <source>Updates are switched on in released builds.</source>
        <translation>Updates sind in veröffentlichten Versionen eingeschaltet.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Noch nicht gesucht.</translation>
    </message>
    <message>
        <source>Last checked %1.</source>
        <translation>Zuletzt gesucht: %1.</translation>
    </message>
    <message>
        <source>Checked at %1</source>
        <translation>Geprüft um %1</translation>
    </message>
    <message>
        <source>Not mounted · %1 free</source>
        <translation>Nicht eingehängt · %1 frei</translation>
    </message>
    <message>
        <source>Read &amp; write · %1 free</source>
        <translation>Lesen &amp; Schreiben · %1 frei</translation>
    </message>
    <message>
        <source>Read-only · %1 free</source>
        <translation>Nur Lesen · %1 frei</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Setup guide and help</source>
        <translation>Einrichtungsanleitung und Hilfe</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Quellcode</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>© %1. Tarsel&apos;s NTFS engine is ntfs-3g, used under the GNU General Public License, version 2 or later. Qt, libfuse, ICU and the fonts are used under their own licences.</source>
        <translation>© %1. Die NTFS-Engine von Tarsel ist ntfs-3g, genutzt unter der GNU General Public License, Version 2 oder später. Qt, libfuse, ICU und die Schriften werden unter ihren eigenen Lizenzen genutzt.</translation>
    </message>
    <message>
        <source>Another app is using %1. Quit it, then plug it in again.</source>
        <translation>Eine andere App nutzt %1. Beende sie und schließe es dann erneut an.</translation>
    </message>
    <message>
        <source>%1 was disconnected.</source>
        <translation>%1 wurde getrennt.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t open</source>
        <translation>%1 ist nicht geöffnet</translation>
    </message>
    <message>
        <source>Plug it in again to see its files.</source>
        <translation>Schließe es erneut an, um seine Dateien zu sehen.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write to open it, or plug it in again.</source>
        <translation>Schalte Lesen &amp; Schreiben ein, um es zu öffnen, oder schließe es erneut an.</translation>
    </message>
    <message>
        <source>Can&apos;t open this folder</source>
        <translation>Dieser Ordner lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>Nichts passt zu „%1“</translation>
    </message>
    <message>
        <source>Try searching all of %1.</source>
        <translation>Versuche, ganz %1 zu durchsuchen.</translation>
    </message>
    <message>
        <source>Try searching all of the drive.</source>
        <translation>Versuche, das ganze Laufwerk zu durchsuchen.</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Dieser Ordner ist leer</translation>
    </message>
    <message>
        <source>Drop files here to copy them in.</source>
        <translation>Leg Dateien hier ab, um sie hineinzukopieren.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write</source>
        <translation>Lesen &amp; Schreiben einschalten</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Column header: file size</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Where</source>
        <extracomment>Column header: the folder a search result is in / Column header: file type</extracomment>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Back (Ctrl+[)</source>
        <translation>Zurück (Strg+[)</translation>
    </message>
    <message>
        <source>Forward (Ctrl+])</source>
        <translation>Vorwärts (Strg+])</translation>
    </message>
    <message>
        <source>New Folder (Ctrl+Shift+N)</source>
        <translation>Neuer Ordner (Strg+Umschalt+N)</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Finish setup to add, rename or delete files.</source>
        <translation>Du kannst Dateien davon öffnen und kopieren. Schließe die Einrichtung ab, um Dateien hinzuzufügen, umzubenennen oder zu löschen.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Tarsel is finishing its update; writing turns back on within 2 minutes.</source>
        <translation>Du kannst Dateien davon öffnen und kopieren. Tarsel schließt sein Update ab; das Schreiben ist in 2 Minuten wieder an.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Restart your computer to finish Tarsel&apos;s update, then writing turns back on.</source>
        <translation>Du kannst Dateien davon öffnen und kopieren. Starte deinen Computer neu, um das Tarsel-Update abzuschließen, dann ist das Schreiben wieder an.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. To add, rename or delete files, turn on Read &amp; Write.</source>
        <translation>Du kannst Dateien davon öffnen und kopieren. Um Dateien hinzuzufügen, umzubenennen oder zu löschen, schalte Lesen &amp; Schreiben ein.</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Turning on…</source>
        <translation>Wird eingeschaltet …</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>This Folder</source>
        <translation>Dieser Ordner</translation>
    </message>
    <message>
        <source>All of %1</source>
        <translation>Ganz %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>Tarsel&apos;s background helper didn&apos;t answer (%1). Restart your computer, then try again.</source>
        <translation>Der Hintergrundhelfer von Tarsel hat nicht geantwortet (%1). Starte deinen Computer neu und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete it right away? You can&apos;t undo this.</source>
        <translation>Sofort löschen? Das lässt sich nicht widerrufen.</translation>
    </message>
    <message>
        <source>Delete them right away? You can&apos;t undo this.</source>
        <translation>Sofort löschen? Das lässt sich nicht widerrufen.</translation>
    </message>
    <message>
        <source>This drive has no Trash. %1</source>
        <translation>Dieses Laufwerk hat keinen Papierkorb. %1</translation>
    </message>
    <message>
        <source>This drive has no Trash.</source>
        <translation>Dieses Laufwerk hat keinen Papierkorb.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <comment>After a list of items: “and 3 more”</comment>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 can&apos;t be moved to the Trash</source>
        <translation>%1 kann nicht in den Papierkorb gelegt werden</translation>
    </message>
    <message>
        <source>%1 items can&apos;t be moved to the Trash</source>
        <translation>%1 Objekte können nicht in den Papierkorb gelegt werden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Loading from the phone…</source>
        <translation>Wird vom Telefon geladen …</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Pick this one for copying</source>
        <translation>Zum Kopieren auswählen</translation>
    </message>
    <message>
        <source>Video, %1</source>
        <translation>Video, %1</translation>
    </message>
    <message>
        <source>Photo, %1</source>
        <translation>Foto, %1</translation>
    </message>
    <message>
        <source>Reading photos and videos from %1…</source>
        <translation>Fotos und Videos von %1 werden gelesen …</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Click photos to pick them, double-click to see one full size, or drag them onto a drive, a folder or the file manager. Copying never removes anything from %1.</source>
        <translation>Klicke Fotos an, um sie auszuwählen, doppelklicke, um eines in voller Größe zu sehen, oder zieh sie auf ein Laufwerk, einen Ordner oder den Dateimanager. Kopieren entfernt nie etwas von %1.</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Choose where copies go</source>
        <translation>Wähle, wohin die Kopien kommen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Bewegen …</translation>
    </message>
    <message>
        <source>Copy, check, then delete them from %1</source>
        <translation>Kopieren, prüfen, dann von %1 löschen</translation>
    </message>
    <message>
        <source>Copy them; they stay on %1</source>
        <translation>Kopieren; sie bleiben auf %1</translation>
    </message>
    <message>
        <source>View Full Size</source>
        <translation>In voller Größe ansehen</translation>
    </message>
    <message>
        <source>Unpick</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Copy to “%1”</source>
        <translation>Nach „%1“ kopieren</translation>
    </message>
    <message>
        <source>Copy to Another Folder…</source>
        <translation>In einen anderen Ordner kopieren …</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Ordner wählen …</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Convert HEIC photos to JPG (for Windows PCs)</source>
        <translation>HEIC-Fotos in JPG umwandeln (für Windows-PCs)</translation>
    </message>
    <message>
        <source>Choose where to copy the photos and videos. New Folder makes a new one.</source>
        <translation>Wähle, wohin die Fotos und Videos kopiert werden. Neuer Ordner legt einen neuen an.</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Side by side: no drive or folder picked yet</extracomment>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Trust This Computer?</source>
        <translation>Diesem Computer vertrauen?</translation>
    </message>
    <message>
        <source>Your settings and data will be accessible from this computer.</source>
        <translation>Deine Einstellungen und Daten sind von diesem Computer aus zugänglich.</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Vertrauen</translation>
    </message>
    <message>
        <source>Don&apos;t Trust</source>
        <translation>Nicht vertrauen</translation>
    </message>
    <message>
        <source>Unlock your %1</source>
        <translation>Entsperre dein %1</translation>
    </message>
    <message>
        <source>Then tap Trust and enter your passcode. Your photos and videos show up here right away.</source>
        <translation>Tippe dann auf Vertrauen und gib deinen Code ein. Deine Fotos und Videos erscheinen sofort hier.</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Warten auf %1 …</translation>
    </message>
    <message>
        <source>Only needed the first time you connect it to this computer.</source>
        <translation>Nur beim ersten Anschließen an diesen Computer nötig.</translation>
    </message>
    <message>
        <source>Check &amp; repair</source>
        <translation>Prüfen &amp; reparieren</translation>
    </message>
    <message>
        <source>The system checks the drive&apos;s %1 file system (it&apos;s unmounted for a moment). If it finds problems, it can repair them.</source>
        <translation>Das System prüft das %1-Dateisystem des Laufwerks (es wird kurz ausgehängt). Findet es Probleme, kann es sie reparieren.</translation>
    </message>
    <message>
        <source>Tarsel checks the drive&apos;s NTFS structure without changing anything (it&apos;s unmounted for a moment). If it finds problems, it can fix the common ones: a damaged journal, a mismatched copy of the file table, a broken backup boot sector.</source>
        <translation>Tarsel prüft die NTFS-Struktur des Laufwerks, ohne etwas zu ändern (es wird kurz ausgehängt). Findet es Probleme, kann es die üblichen beheben: ein beschädigtes Journal, eine abweichende Kopie der Dateitabelle, einen defekten Reserve-Bootsektor.</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>Konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Keine Probleme gefunden</translation>
    </message>
    <message>
        <source>The file system on %1 is in order.</source>
        <translation>Das Dateisystem auf %1 ist in Ordnung.</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Probleme gefunden</translation>
    </message>
    <message>
        <source>A repair can fix them. Nothing has been changed yet. If the drive holds files you can&apos;t replace, copy them off first.</source>
        <translation>Eine Reparatur kann sie beheben. Noch wurde nichts geändert. Wenn das Laufwerk unersetzliche Dateien enthält, kopiere sie vorher herunter.</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Repariert</translation>
    </message>
    <message>
        <source>The system repaired the file system.</source>
        <translation>Das System hat das Dateisystem repariert.</translation>
    </message>
    <message>
        <source>The problems are fixed. Windows will also run its own full check (chkdsk) the next time the drive is connected to a PC; Tarsel opens it normally meanwhile.</source>
        <translation>Die Probleme sind behoben. Windows führt beim nächsten Anschließen an einen PC auch seine eigene vollständige Prüfung (chkdsk) aus; Tarsel öffnet das Laufwerk bis dahin normal.</translation>
    </message>
    <message>
        <source>Windows is paused on this drive</source>
        <translation>Windows ist auf diesem Laufwerk pausiert</translation>
    </message>
    <message>
        <source>Windows hibernated (Fast Startup) instead of shutting down, so nothing on the drive may be changed yet. Connect it to the PC, start Windows, then hold Shift while you click Shut Down. Tarsel can open it read-only meanwhile.</source>
        <translation>Windows hat den Ruhezustand (Schnellstart) genutzt, statt herunterzufahren, daher darf auf dem Laufwerk noch nichts geändert werden. Schließe es an den PC an, starte Windows und halte dann die Umschalttaste gedrückt, während du auf Herunterfahren klickst. Tarsel kann es bis dahin schreibgeschützt öffnen.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Clean up Mac files</source>
        <translation>Mac-Dateien aufräumen</translation>
    </message>
    <message>
        <source>macOS leaves hidden files on the drives it uses: a “._” file next to many of your files, a “.DS_Store” file in folders, and its search index and logs at the top of the drive. Windows PCs, TVs and car stereos show them as extra files. Tarsel finds them and removes only those. Your own files are never touched.</source>
        <translation>macOS hinterlässt versteckte Dateien auf den Laufwerken, die es nutzt: eine „._“-Datei neben vielen deiner Dateien, eine „.DS_Store“-Datei in Ordnern sowie seinen Suchindex und seine Protokolle oben auf dem Laufwerk. Windows-PCs, Fernseher und Autoradios zeigen sie als zusätzliche Dateien. Tarsel findet sie und entfernt nur diese. Deine eigenen Dateien werden nie angefasst.</translation>
    </message>
    <message>
        <source>Looking through the drive…</source>
        <translation>Das Laufwerk wird durchsucht …</translation>
    </message>
    <message>
        <source>%1 items checked</source>
        <translation>%1 Objekte geprüft</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Nichts aufzuräumen</translation>
    </message>
    <message>
        <source>There are no Mac files on %1.</source>
        <translation>Auf %1 gibt es keine Mac-Dateien.</translation>
    </message>
    <message>
        <source>Found on %1</source>
        <translation>Gefunden auf %1</translation>
    </message>
    <message>
        <source>Empty this drive&apos;s Trash too</source>
        <translation>Auch den Papierkorb dieses Laufwerks leeren</translation>
    </message>
    <message>
        <source>“._” files</source>
        <translation>„._“-Dateien</translation>
    </message>
    <message>
        <source>“.DS_Store” files</source>
        <translation>„.DS_Store“-Dateien</translation>
    </message>
    <message>
        <source>macOS index and logs</source>
        <translation>macOS-Index und -Protokolle</translation>
    </message>
    <message>
        <source>This drive&apos;s Trash</source>
        <translation>Papierkorb dieses Laufwerks</translation>
    </message>
    <message>
        <source>1 hidden file that holds Mac-only details of your files</source>
        <translation>1 versteckte Datei mit Mac-eigenen Angaben zu deinen Dateien</translation>
    </message>
    <message>
        <source>%1 hidden files that hold Mac-only details of your files</source>
        <translation>%1 versteckte Dateien mit Mac-eigenen Angaben zu deinen Dateien</translation>
    </message>
    <message>
        <source>1 file that remembers how a Mac showed a folder</source>
        <translation>1 Datei, die sich merkt, wie ein Mac einen Ordner gezeigt hat</translation>
    </message>
    <message>
        <source>%1 files that remember how a Mac showed a folder</source>
        <translation>%1 Dateien, die sich merken, wie ein Mac einen Ordner gezeigt hat</translation>
    </message>
    <message>
        <source>1 folder where macOS keeps its search index and change log</source>
        <translation>1 Ordner, in dem macOS seinen Suchindex und sein Änderungsprotokoll ablegt</translation>
    </message>
    <message>
        <source>%1 folders where macOS keeps its search index and change log</source>
        <translation>%1 Ordner, in denen macOS seinen Suchindex und sein Änderungsprotokoll ablegt</translation>
    </message>
    <message>
        <source>Files moved to the Trash from this drive. Tick to empty it too.</source>
        <translation>Dateien, die von diesem Laufwerk in den Papierkorb gelegt wurden. Anhaken, um ihn auch zu leeren.</translation>
    </message>
    <message>
        <source>Mac-only details kept in “._” files, such as tags set on a Mac, are lost on this drive. The files themselves stay as they are.</source>
        <translation>Mac-eigene Angaben in „._“-Dateien, etwa auf einem Mac gesetzte Tags, gehen auf diesem Laufwerk verloren. Die Dateien selbst bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>Wird entfernt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Place in the viewer: “3 of 120”</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Keep the drive connected until this finishes.</source>
        <translation>Lass das Laufwerk angeschlossen, bis das fertig ist.</translation>
    </message>
    <message>
        <source>Partly cleaned up</source>
        <translation>Teilweise aufgeräumt</translation>
    </message>
    <message>
        <source>Cleaned up</source>
        <translation>Aufgeräumt</translation>
    </message>
    <message>
        <source>Removed %1 items. %2 couldn&apos;t be removed: %3</source>
        <translation>%1 Objekte entfernt. %2 konnten nicht entfernt werden: %3</translation>
    </message>
    <message>
        <source>Removed 1 item (%1).</source>
        <translation>1 Objekt entfernt (%1).</translation>
    </message>
    <message>
        <source>Removed %1 items (%2).</source>
        <translation>%1 Objekte entfernt (%2).</translation>
    </message>
    <message>
        <source>macOS adds its index and log folders back while the drive is connected to a Mac. Eject it now to take it to a Windows PC, TV or car.</source>
        <translation>macOS legt seine Index- und Protokollordner wieder an, solange das Laufwerk an einem Mac hängt. Wirf es jetzt aus, um es an einen Windows-PC, Fernseher oder ins Auto mitzunehmen.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Remove 1 item</source>
        <translation>1 Objekt entfernen</translation>
    </message>
    <message>
        <source>Remove %1 items</source>
        <translation>%1 Objekte entfernen</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>Erneut durchsuchen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Erase everything on this drive, including %1. This can&apos;t be undone.</source>
        <translation>Alles auf diesem Laufwerk löschen, auch %1. Das lässt sich nicht widerrufen.</translation>
    </message>
    <message>
        <source>Erase everything on “%1”. This can&apos;t be undone.</source>
        <translation>Alles auf „%1“ löschen. Das lässt sich nicht widerrufen.</translation>
    </message>
    <message>
        <source>Erase &amp; format</source>
        <translation>Löschen &amp; formatieren</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Switch on the Tarsel File System first (Settings ▸ System) to format as NTFS.</source>
        <translation>Schalte zuerst Tarsel File System ein (Einstellungen ▸ System), um als NTFS zu formatieren.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The whole drive</source>
        <translation>Das ganze Laufwerk</translation>
    </message>
    <message>
        <source>Only “%1”</source>
        <translation>Nur „%1“</translation>
    </message>
    <message>
        <source>Formatted as %1</source>
        <translation>Als %1 formatiert</translation>
    </message>
    <message>
        <source>“%1” is empty and ready to use.</source>
        <translation>„%1“ ist leer und bereit.</translation>
    </message>
    <message>
        <source>Erase drive</source>
        <translation>Laufwerk löschen</translation>
    </message>
    <message>
        <source>Erase volume</source>
        <translation>Volume löschen</translation>
    </message>
    <message>
        <source>Allow Tarsel&apos;s background helper, and checks and formats won&apos;t ask for your password again.</source>
        <translation>Erlaube den Hintergrundhelfer von Tarsel, dann fragen Prüfungen und Formatierungen nicht mehr nach deinem Passwort.</translation>
    </message>
    <message>
        <source>To skip the password next time, turn on Tarsel&apos;s background helper. It asks for your password once.</source>
        <translation>Um das Passwort beim nächsten Mal zu sparen, schalte den Hintergrundhelfer von Tarsel ein. Er fragt einmal nach deinem Passwort.</translation>
    </message>
    <message>
        <source>Turn On Helper</source>
        <translation>Helfer einschalten</translation>
    </message>
    <message>
        <source>Write</source>
        <comment>Speed test result</comment>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Read (existing files)</source>
        <comment>Speed test result</comment>
        <translation>Lesen (vorhandene Dateien)</translation>
    </message>
    <message>
        <source>Read</source>
        <comment>Speed test result</comment>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Geschwindigkeitstest</translation>
    </message>
    <message>
        <source>Tarsel writes a test file of up to 1 GB to the drive, reads it back and deletes it. Nothing else on the drive is touched. It takes up to half a minute.</source>
        <translation>Tarsel schreibt eine Testdatei von bis zu 1 GB auf das Laufwerk, liest sie zurück und löscht sie. Sonst wird auf dem Laufwerk nichts angefasst. Es dauert bis zu einer halben Minute.</translation>
    </message>
    <message>
        <source>This drive is read-only, so Tarsel measures how fast it reads, using files already on it. Nothing is changed.</source>
        <translation>Dieses Laufwerk ist schreibgeschützt, daher misst Tarsel, wie schnell es liest, mit Dateien, die schon darauf sind. Nichts wird geändert.</translation>
    </message>
    <message>
        <source>Writing</source>
        <comment>Speed test in progress</comment>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Reading</source>
        <comment>Speed test in progress</comment>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Keep the drive connected until the test finishes.</source>
        <translation>Lass das Laufwerk angeschlossen, bis der Test fertig ist.</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Erneut testen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Braucht Aufmerksamkeit</translation>
    </message>
    <message>
        <source>Drag to make one side wider. Double-click for two equal sides.</source>
        <extracomment>Side by side: tooltip on the line between the two sides</extracomment>
        <translation>Ziehen, um eine Seite breiter zu machen. Doppelklicken für zwei gleiche Seiten.</translation>
    </message>
    <message>
        <source>Drag this bar onto the other side to swap the two sides.</source>
        <extracomment>Side by side: tooltip on the bar at the top of each side</extracomment>
        <translation>Zieh diese Leiste auf die andere Seite, um die beiden Seiten zu tauschen.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button: go back to the previous folder</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Enclosing folder (Ctrl+Up)</source>
        <translation>Übergeordneter Ordner (Strg+Hoch)</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Button: resume the copy</comment>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Button: pause the copy</comment>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>Button: stop the copy</comment>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button: close the finished copy&apos;s row</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Install Anyway</source>
        <translation>Trotzdem installieren</translation>
    </message>
    <message>
        <source>%1 is read-only for a moment</source>
        <translation>%1 ist für einen Moment schreibgeschützt</translation>
    </message>
    <message>
        <source>Tarsel is finishing its update. Drives switch back to read and write within 2 minutes; then copy again.</source>
        <translation>Tarsel schließt sein Update ab. Laufwerke sind in 2 Minuten wieder les- und schreibbar; kopiere dann erneut.</translation>
    </message>
    <message>
        <source>%1 is read-only until you restart</source>
        <translation>%1 ist bis zum Neustart schreibgeschützt</translation>
    </message>
    <message>
        <source>Tarsel was updated, and the system uses the new version after a restart. Restart your computer, then copy again.</source>
        <translation>Tarsel wurde aktualisiert, und das System nutzt die neue Version nach einem Neustart. Starte deinen Computer neu und kopiere dann erneut.</translation>
    </message>
    <message>
        <source>Finish setting up Tarsel, then copy again.</source>
        <translation>Schließe die Einrichtung von Tarsel ab und kopiere dann erneut.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write, then copy again.</source>
        <translation>Schalte Lesen &amp; Schreiben ein und kopiere dann erneut.</translation>
    </message>
    <message>
        <source>Finish Setup</source>
        <translation>Einrichtung abschließen</translation>
    </message>
    <message>
        <source>This drive is read-only</source>
        <translation>Dieses Laufwerk ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Files can&apos;t be copied to it.</source>
        <translation>Es können keine Dateien darauf kopiert werden.</translation>
    </message>
    <message>
        <source>A drive is in use.</source>
        <translation>Ein Laufwerk wird benutzt.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source> · Connected by USB</source>
        <translation> · Über USB verbunden</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Wähle einen Ordner</translation>
    </message>
    <message>
        <source>“%1” is read-only</source>
        <translation>„%1“ ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Open a folder you can write to on the right.</source>
        <translation>Öffne rechts einen Ordner, in den du schreiben kannst.</translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Unbekanntes Datum</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>%1 · on %2</source>
        <comment>A folder on a drive: “Holiday · on USB DRIVE”</comment>
        <translation>%1 · auf %2</translation>
    </message>
    <message>
        <source>1 photo or video</source>
        <translation>1 Foto oder Video</translation>
    </message>
    <message>
        <source>Pick photos and videos to copy</source>
        <translation>Wähle Fotos und Videos zum Kopieren</translation>
    </message>
    <message>
        <source>%1 picked · %2</source>
        <translation>%1 ausgewählt · %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>%1 nach %2 kopieren</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>Nach %1 kopieren</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move %1 to “%2”?</source>
        <translation>%1 nach „%2“ bewegen?</translation>
    </message>
    <message>
        <source>Tarsel copies them, checks each copy, then deletes them from %1. Anything that&apos;s already there, or whose copy can&apos;t be checked, stays on %1.</source>
        <translation>Tarsel kopiert sie, prüft jede Kopie und löscht sie dann von %1. Was schon dort ist oder dessen Kopie nicht geprüft werden kann, bleibt auf %1.</translation>
    </message>
    <message>
        <source>For Windows and exFAT drives</source>
        <translation>Für Windows- und exFAT-Laufwerke</translation>
    </message>
    <message>
        <source>Mount the drive first</source>
        <translation>Häng das Laufwerk zuerst ein</translation>
    </message>
    <message>
        <source>Hidden ._ and .DS_Store files</source>
        <translation>Versteckte ._- und .DS_Store-Dateien</translation>
    </message>
    <message>
        <source>Needs Read &amp; Write</source>
        <translation>Braucht Lesen &amp; Schreiben</translation>
    </message>
    <message>
        <source>How fast it reads and writes</source>
        <translation>Wie schnell es liest und schreibt</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>Laufwerkszustand</translation>
    </message>
    <message>
        <source>What the drive says about itself</source>
        <translation>Was das Laufwerk über sich sagt</translation>
    </message>
    <message>
        <source>Find and fix file-system errors</source>
        <translation>Dateisystemfehler finden und beheben</translation>
    </message>
    <message>
        <source>NTFS, exFAT and FAT32</source>
        <translation>NTFS, exFAT und FAT32</translation>
    </message>
    <message>
        <source>%1 Measured with %2 of data.</source>
        <comment>%1 is a film sentence</comment>
        <translation>%1 Gemessen mit %2 Daten.</translation>
    </message>
    <message>
        <source>%1 Measured with %2 of data; the test file is deleted.</source>
        <comment>%1 is a film sentence</comment>
        <translation>%1 Gemessen mit %2 Daten; die Testdatei wird gelöscht.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>There aren&apos;t enough files on this drive to measure its read speed (at least 32 MB is needed).</source>
        <translation>Auf diesem Laufwerk gibt es nicht genug Dateien, um die Lesegeschwindigkeit zu messen (nötig sind mindestens 32 MB).</translation>
    </message>
    <message>
        <source>Not enough memory for the speed test.</source>
        <translation>Nicht genug Speicher für den Geschwindigkeitstest.</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t create a test file on this drive (%1).</source>
        <translation>Tarsel konnte auf diesem Laufwerk keine Testdatei anlegen (%1).</translation>
    </message>
    <message>
        <source>Writing the test file failed (%1).</source>
        <translation>Das Schreiben der Testdatei ist fehlgeschlagen (%1).</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t open its test file again (%1).</source>
        <translation>Tarsel konnte seine Testdatei nicht wieder öffnen (%1).</translation>
    </message>
    <message>
        <source>Reading the test file failed (%1).</source>
        <translation>Das Lesen der Testdatei ist fehlgeschlagen (%1).</translation>
    </message>
    <message>
        <source>The system hasn&apos;t registered Tarsel yet. Move Tarsel to %1 and open it again.</source>
        <translation>Das System hat Tarsel noch nicht registriert. Verschiebe Tarsel nach %1 und öffne es erneut.</translation>
    </message>
    <message>
        <source>Allowed · v%1</source>
        <translation>Erlaubt · v%1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 und %3</translation>
    </message>
    <message>
        <source>%1, %2 and %3 more</source>
        <translation>%1, %2 und %3 weitere</translation>
    </message>
    <message>
        <source>“%1” is in use.</source>
        <translation>„%1“ wird benutzt.</translation>
    </message>
    <message>
        <source>“%1” is in use by %2.</source>
        <translation>„%1“ wird von %2 benutzt.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Schließe die Dateien und Dateimanager-Fenster, die auf %1 geöffnet sind, und wirf es dann erneut aus. Auswerfen erzwingen wirft es trotzdem aus; ungesicherte Änderungen in diesen Dateien können verloren gehen.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Schließe die Dateien auf %1 in %2 (oder beende es) und wirf es dann erneut aus. Auswerfen erzwingen wirft es trotzdem aus; ungesicherte Änderungen in diesen Dateien können verloren gehen.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Schließe die Dateien auf %1 in %2 (oder beende sie) und wirf es dann erneut aus. Auswerfen erzwingen wirft es trotzdem aus; ungesicherte Änderungen in diesen Dateien können verloren gehen.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Schließe die Dateien und Dateimanager-Fenster, die auf %1 geöffnet sind, und versuche es dann erneut. Erzwingen stellt es trotzdem um; ungesicherte Änderungen in diesen Dateien können verloren gehen.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Schließe die Dateien auf %1 in %2 (oder beende es) und versuche es dann erneut. Erzwingen stellt es trotzdem um; ungesicherte Änderungen in diesen Dateien können verloren gehen.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Schließe die Dateien auf %1 in %2 (oder beende sie) und versuche es dann erneut. Erzwingen stellt es trotzdem um; ungesicherte Änderungen in diesen Dateien können verloren gehen.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Schließe die Dateien und Dateimanager-Fenster, die auf %1 geöffnet sind, und klicke dann auf Erneut versuchen. Tarsel legt Laufwerke vor dem Update beiseite, damit nichts abgeschnitten wird.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Schließe die Dateien auf %1 in %2 (oder beende es) und klicke dann auf Erneut versuchen. Tarsel legt Laufwerke vor dem Update beiseite, damit nichts abgeschnitten wird.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Schließe die Dateien auf %1 in %2 (oder beende sie) und klicke dann auf Erneut versuchen. Tarsel legt Laufwerke vor dem Update beiseite, damit nichts abgeschnitten wird.</translation>
    </message>
    <message>
        <source>Tarsel is still copying files to %1.</source>
        <translation>Tarsel kopiert noch Dateien auf %1.</translation>
    </message>
    <message>
        <source>%1 is in use.</source>
        <translation>%1 wird benutzt.</translation>
    </message>
    <message>
        <source>Tarsel&apos;s helper stopped. Try again; if it keeps stopping, turn it on again in Setup.</source>
        <translation>Der Helfer von Tarsel wurde beendet. Versuche es erneut; wenn er immer wieder stoppt, schalte ihn in der Einrichtung wieder ein.</translation>
    </message>
    <message>
        <source>The Tarsel helper didn&apos;t respond in time.</source>
        <translation>Der Tarsel-Helfer hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The Tarsel helper sent an empty response.</source>
        <translation>Der Tarsel-Helfer hat eine leere Antwort geschickt.</translation>
    </message>
    <message>
        <source>The helper is out of date (protocol %1). It will update after it restarts.</source>
        <translation>Der Helfer ist veraltet (Protokoll %1). Er wird nach seinem Neustart aktualisiert.</translation>
    </message>
    <message>
        <source>Windows PCs, and computers with Tarsel. Best for Windows drives.</source>
        <translation>Windows-PCs und Computer mit Tarsel. Am besten für Windows-Laufwerke.</translation>
    </message>
    <message>
        <source>Linux and Windows without extra software, most TVs and cameras.</source>
        <translation>Linux und Windows ohne Zusatzsoftware, die meisten Fernseher und Kameras.</translation>
    </message>
    <message>
        <source>The oldest devices. Files can&apos;t be larger than 4 GB.</source>
        <translation>Die ältesten Geräte. Dateien dürfen nicht größer als 4 GB sein.</translation>
    </message>
    <message>
        <source>Macs only (macOS 10.13 or later).</source>
        <translation>Nur Macs (macOS 10.13 oder neuer).</translation>
    </message>
    <message>
        <source>Older Macs and Time Machine on older macOS.</source>
        <translation>Ältere Macs und Time Machine unter älterem macOS.</translation>
    </message>
    <message>
        <source>Repairing…</source>
        <translation>Wird repariert …</translation>
    </message>
    <message>
        <source>Unmounting…</source>
        <translation>Wird ausgehängt …</translation>
    </message>
    <message>
        <source>Mounting again…</source>
        <translation>Wird wieder eingehängt …</translation>
    </message>
    <message>
        <source>Checking the drive…</source>
        <translation>Das Laufwerk wird geprüft …</translation>
    </message>
    <message>
        <source>Tarsel only erases external drives.</source>
        <translation>Tarsel löscht nur externe Laufwerke.</translation>
    </message>
    <message>
        <source>Erasing…</source>
        <translation>Wird gelöscht …</translation>
    </message>
    <message>
        <source>The drive was erased, but Tarsel couldn&apos;t find its new partition. Erase it again.</source>
        <translation>Das Laufwerk wurde gelöscht, aber Tarsel hat seine neue Partition nicht gefunden. Lösche es erneut.</translation>
    </message>
    <message>
        <source>Writing NTFS…</source>
        <translation>NTFS wird geschrieben …</translation>
    </message>
    <message>
        <source>The drive was erased, but NTFS wasn&apos;t written because the password request was closed. Run Erase &amp; format again to finish.</source>
        <translation>Das Laufwerk wurde gelöscht, aber NTFS wurde nicht geschrieben, weil die Passwortabfrage geschlossen wurde. Führe Löschen &amp; formatieren erneut aus, um es abzuschließen.</translation>
    </message>
    <message>
        <source>The drive was erased, but NTFS wasn&apos;t written: the system didn&apos;t let Tarsel open it. Run Erase &amp; format again to finish.</source>
        <translation>Das Laufwerk wurde gelöscht, aber NTFS wurde nicht geschrieben: Das System hat Tarsel das Öffnen nicht erlaubt. Führe Löschen &amp; formatieren erneut aus, um es abzuschließen.</translation>
    </message>
    <message>
        <source>The drive was erased, but Tarsel couldn&apos;t write NTFS to it. Run Erase &amp; format again to finish.</source>
        <translation>Das Laufwerk wurde gelöscht, aber Tarsel konnte kein NTFS darauf schreiben. Führe Löschen &amp; formatieren erneut aus, um es abzuschließen.</translation>
    </message>
    <message>
        <source>Mounting…</source>
        <translation>Wird eingehängt …</translation>
    </message>
    <message>
        <source>%1 GB/s</source>
        <comment>Drive speed</comment>
        <translation>%1 GB/s</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <comment>Drive speed</comment>
        <translation>%1 MB/s</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>Thunderbolt or NVMe class: about as fast as external storage gets.</source>
        <translation>Thunderbolt- oder NVMe-Klasse: so schnell, wie externer Speicher nur sein kann.</translation>
    </message>
    <message>
        <source>External SSD class: fast for photos, video and big copies.</source>
        <translation>Klasse externe SSD: schnell für Fotos, Video und große Kopien.</translation>
    </message>
    <message>
        <source>USB 3 class: typical of hard drives and good flash drives.</source>
        <translation>USB-3-Klasse: typisch für Festplatten und gute USB-Sticks.</translation>
    </message>
    <message>
        <source>USB 2 or slow flash class. If the drive should be faster, try another cable or port.</source>
        <translation>USB-2- oder langsame Flash-Klasse. Sollte das Laufwerk schneller sein, probiere ein anderes Kabel oder einen anderen Anschluss.</translation>
    </message>
    <message>
        <source>Very slow. Try another cable or port; a drive this slow may be wearing out.</source>
        <translation>Sehr langsam. Probiere ein anderes Kabel oder einen anderen Anschluss; ein so langsames Laufwerk nutzt sich vielleicht ab.</translation>
    </message>
    <message>
        <source>A 4 GB film copies to this drive in about %1 and from it in about %2.</source>
        <translation>Ein 4-GB-Film wird in etwa %1 auf dieses Laufwerk kopiert und in etwa %2 von ihm.</translation>
    </message>
    <message>
        <source>A 4 GB film copies to this drive in about %1.</source>
        <translation>Ein 4-GB-Film wird in etwa %1 auf dieses Laufwerk kopiert.</translation>
    </message>
    <message>
        <source>A 4 GB film copies from this drive in about %1.</source>
        <translation>Ein 4-GB-Film wird in etwa %1 von diesem Laufwerk kopiert.</translation>
    </message>
    <message>
        <source>Can&apos;t open the destination</source>
        <translation>Das Ziel lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>%1 isn&apos;t available any more.</source>
        <translation>%1 ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Can&apos;t copy a folder into itself</source>
        <translation>Ein Ordner kann nicht in sich selbst kopiert werden</translation>
    </message>
    <message>
        <source>%1 can&apos;t go inside itself.</source>
        <translation>%1 kann nicht in sich selbst.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>%1 items with the same names already exist in %2.</source>
        <translation>In %2 gibt es schon %1 Objekte mit denselben Namen.</translation>
    </message>
    <message>
        <source>You chose more than one item named %1.</source>
        <translation>Du hast mehr als ein Objekt namens %1 gewählt.</translation>
    </message>
    <message>
        <source>An item named %1 already exists in %2.</source>
        <translation>In %2 gibt es schon ein Objekt namens %1.</translation>
    </message>
    <message>
        <source>Items you chose share a name, so one can&apos;t replace another.</source>
        <translation>Gewählte Objekte haben denselben Namen, daher kann keines ein anderes ersetzen.</translation>
    </message>
    <message>
        <source>Replacing %1 would delete what you&apos;re moving.</source>
        <translation>Wenn %1 ersetzt wird, wird gelöscht, was du bewegst.</translation>
    </message>
    <message>
        <source>Replacing %1 would delete what you&apos;re copying.</source>
        <translation>Wenn %1 ersetzt wird, wird gelöscht, was du kopierst.</translation>
    </message>
    <message>
        <source>Replace it, keep both, or skip it?</source>
        <translation>Ersetzen, beide behalten oder überspringen?</translation>
    </message>
    <message>
        <source>%1 Keep both, or skip it?</source>
        <translation>%1 Beide behalten oder überspringen?</translation>
    </message>
    <message>
        <source>%1. Replace them, keep both, or skip them?</source>
        <translation>%1. Ersetzen, beide behalten oder überspringen?</translation>
    </message>
    <message>
        <source>%1. %2 Keep both, or skip them?</source>
        <translation>%1. %2 Beide behalten oder überspringen?</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Some items couldn&apos;t be moved</source>
        <translation>Einige Objekte konnten nicht bewegt werden</translation>
    </message>
    <message>
        <source>%1 is too big for %2</source>
        <translation>%1 ist zu groß für %2</translation>
    </message>
    <message>
        <source>%1 files are too big for %2</source>
        <translation>%1 Dateien sind zu groß für %2</translation>
    </message>
    <message>
        <source>%1 is formatted as FAT32, which can&apos;t hold files of 4 GB or more. To copy them, the drive would need to be exFAT (a disk utility can erase it as exFAT, which deletes what&apos;s on it).</source>
        <translation>%1 ist als FAT32 formatiert, das keine Dateien ab 4 GB fasst. Um sie zu kopieren, müsste das Laufwerk exFAT sein (ein Festplattendienstprogramm kann es als exFAT löschen, wobei sein Inhalt verloren geht).</translation>
    </message>
    <message>
        <source>Copy the Rest</source>
        <translation>Den Rest kopieren</translation>
    </message>
    <message>
        <source>1 file over 4 GB was skipped</source>
        <translation>1 Datei über 4 GB wurde übersprungen</translation>
    </message>
    <message>
        <source>%1 files over 4 GB were skipped</source>
        <translation>%1 Dateien über 4 GB wurden übersprungen</translation>
    </message>
    <message>
        <source>Not enough space on %1</source>
        <translation>Nicht genug Platz auf %1</translation>
    </message>
    <message>
        <source>This needs %1, and %2 has %3 free. Free up some space, or copy fewer items.</source>
        <translation>Nötig sind %1, und auf %2 sind %3 frei. Schaffe Platz oder kopiere weniger Objekte.</translation>
    </message>
    <message>
        <source>1 original was kept, as some files in it weren&apos;t copied</source>
        <translation>1 Original wurde behalten, weil einige Dateien darin nicht kopiert wurden</translation>
    </message>
    <message>
        <source>%1 originals were kept, as some files in them weren&apos;t copied</source>
        <translation>%1 Originale wurden behalten, weil einige Dateien darin nicht kopiert wurden</translation>
    </message>
    <message>
        <source>1 original couldn&apos;t be removed</source>
        <translation>1 Original konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>%1 originals couldn&apos;t be removed</source>
        <translation>%1 Originale konnten nicht entfernt werden</translation>
    </message>
    <message>
        <source>%1 was unplugged</source>
        <translation>%1 wurde abgezogen</translation>
    </message>
    <message>
        <source>Always eject a drive before unplugging it. %1 had been copied. Plug it back in and copy again, choosing Skip for the items that already arrived.</source>
        <translation>Wirf ein Laufwerk immer aus, bevor du es abziehst. %1 war kopiert. Schließe es wieder an und kopiere erneut; wähle Überspringen für die Objekte, die schon angekommen sind.</translation>
    </message>
    <message>
        <source>The folder that was only partly copied is now called %1; delete it once the copy is done.</source>
        <translation>Der nur teilweise kopierte Ordner heißt jetzt %1; lösche ihn, wenn das Kopieren fertig ist.</translation>
    </message>
    <message>
        <source>%1 was only partly copied: delete it before copying again.</source>
        <translation>%1 wurde nur teilweise kopiert: Lösche es, bevor du erneut kopierst.</translation>
    </message>
    <message>
        <source>%1 was unplugged during the copy</source>
        <translation>%1 wurde während des Kopierens abgezogen</translation>
    </message>
    <message>
        <source>The originals are still where they were.</source>
        <translation>Die Originale sind noch dort, wo sie waren.</translation>
    </message>
    <message>
        <source>An item couldn&apos;t be replaced</source>
        <translation>Ein Objekt konnte nicht ersetzt werden</translation>
    </message>
    <message>
        <source>%1 items couldn&apos;t be replaced</source>
        <translation>%1 Objekte konnten nicht ersetzt werden</translation>
    </message>
    <message>
        <source>A copy didn&apos;t match its original</source>
        <translation>Eine Kopie stimmte nicht mit ihrem Original überein</translation>
    </message>
    <message>
        <source>A copy couldn&apos;t be checked</source>
        <translation>Eine Kopie konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>Tarsel read %1 back from %2 and it wasn&apos;t the same as the original, so the copy was deleted. This usually means a loose cable or a failing drive, or the original was changing while it was copied.</source>
        <translation>Tarsel hat %1 von %2 zurückgelesen, und es war nicht gleich dem Original, daher wurde die Kopie gelöscht. Meist liegt das an einem losen Kabel oder einem defekten Laufwerk, oder das Original hat sich beim Kopieren geändert.</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t read %1 back to check it: %2 The copy was deleted, as it couldn&apos;t be confirmed.</source>
        <translation>Tarsel konnte %1 nicht zum Prüfen zurücklesen: %2 Die Kopie wurde gelöscht, da sie nicht bestätigt werden konnte.</translation>
    </message>
    <message>
        <source>The folder it was in is now called %1, with the files that did match.</source>
        <translation>Der Ordner, in dem es lag, heißt jetzt %1, mit den Dateien, die übereinstimmten.</translation>
    </message>
    <message>
        <source>1 item before it was copied and checked.</source>
        <translation>1 Objekt davor wurde kopiert und geprüft.</translation>
    </message>
    <message>
        <source>%1 items before it were copied and checked.</source>
        <translation>%1 Objekte davor wurden kopiert und geprüft.</translation>
    </message>
    <message>
        <source>Nothing that didn&apos;t match was moved: its original is still where it was.</source>
        <translation>Nichts, was nicht übereinstimmte, wurde bewegt: Sein Original ist noch dort, wo es war.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make a new folder</source>
        <translation>Neuer Ordner konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t rename “%1”</source>
        <translation>„%1“ konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Move to Trash   Ctrl+Backspace</source>
        <translation>In den Papierkorb legen   Strg+Rücktaste</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Enclosing Folder   Ctrl+Up</source>
        <translation>Übergeordneter Ordner   Strg+Hoch</translation>
    </message>
    <message>
        <source>as List</source>
        <translation>als Liste</translation>
    </message>
    <message>
        <source>as Icons</source>
        <translation>als Symbole</translation>
    </message>
    <message>
        <source>Hide Side by Side</source>
        <translation>Nebeneinander ausblenden</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Show or Hide Hidden Files</source>
        <translation>Versteckte Dateien ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Delete %1 right away?</source>
        <translation>%1 sofort löschen?</translation>
    </message>
    <message>
        <source>Delete these %1 items right away?</source>
        <translation>Diese %1 Objekte sofort löschen?</translation>
    </message>
    <message>
        <source>You can&apos;t undo this.</source>
        <translation>Das lässt sich nicht widerrufen.</translation>
    </message>
    <message>
        <source>Some items couldn&apos;t be deleted</source>
        <translation>Einige Objekte konnten nicht gelöscht werden</translation>
    </message>
    <message>
        <source>A name can&apos;t contain “/” or start with a dot.</source>
        <translation>Ein Name darf kein „/“ enthalten und nicht mit einem Punkt beginnen.</translation>
    </message>
    <message>
        <source>%1 is already taken. Please choose a different name.</source>
        <translation>%1 ist schon vergeben. Bitte wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>Can&apos;t compress items from different folders</source>
        <translation>Objekte aus verschiedenen Ordnern können nicht komprimiert werden</translation>
    </message>
    <message>
        <source>Choose items that are all in the same folder, then try again.</source>
        <translation>Wähle Objekte, die alle im selben Ordner liegen, und versuche es erneut.</translation>
    </message>
    <message>
        <source>Couldn&apos;t compress the items</source>
        <translation>Die Objekte konnten nicht komprimiert werden</translation>
    </message>
    <message>
        <source>Always eject a drive before unplugging it. Plug it back in and try again.</source>
        <translation>Wirf ein Laufwerk immer aus, bevor du es abziehst. Schließe es wieder an und versuche es erneut.</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>%1 nach %2 kopiert</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>%1 wird nach %2 kopiert</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>%1 nach %2 bewegt</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>%1 wird nach %2 bewegt</translation>
    </message>
    <message>
        <source>Imported %1 to %2</source>
        <translation>%1 nach %2 importiert</translation>
    </message>
    <message>
        <source>Importing %1 to %2</source>
        <translation>%1 wird nach %2 importiert</translation>
    </message>
    <message>
        <source>Compressed %1</source>
        <translation>%1 komprimiert</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>%1 wird komprimiert</translation>
    </message>
    <message>
        <source>Getting ready…</source>
        <translation>Wird vorbereitet …</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>transfer.status.done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>%1 · done</source>
        <translation>%1 · fertig</translation>
    </message>
    <message>
        <source>every file checked</source>
        <translation>jede Datei geprüft</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>In Arbeit …</translation>
    </message>
    <message>
        <source>Checking · %1 of %2</source>
        <translation>Prüfen · %1 von %2</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Pausiert · %1</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy “%1”: %2</source>
        <translation>„%1“ konnte nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>“%1” didn&apos;t match the original after copying, so the copy was deleted.</source>
        <translation>„%1“ stimmte nach dem Kopieren nicht mit dem Original überein, daher wurde die Kopie gelöscht.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check “%1”: %2</source>
        <translation>„%1“ konnte nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>“%1” already exists there.</source>
        <translation>„%1“ gibt es dort schon.</translation>
    </message>
    <message>
        <source>Tarsel isn&apos;t allowed to change this item.</source>
        <translation>Tarsel darf dieses Objekt nicht ändern.</translation>
    </message>
    <message>
        <source>The item isn&apos;t there any more.</source>
        <translation>Das Objekt ist nicht mehr da.</translation>
    </message>
    <message>
        <source>The drive stopped responding. Was it unplugged?</source>
        <translation>Das Laufwerk antwortet nicht mehr. Wurde es abgezogen?</translation>
    </message>
    <message>
        <source>An item with that name already exists.</source>
        <translation>Ein Objekt mit diesem Namen gibt es schon.</translation>
    </message>
    <message>
        <source>The name has characters this drive can&apos;t store (\ / : * ? &quot; &lt; &gt; |).</source>
        <translation>Der Name enthält Zeichen, die dieses Laufwerk nicht speichern kann (\ / : * ? &quot; &lt; &gt; |).</translation>
    </message>
    <message>
        <source>The file is too big for this drive&apos;s format (FAT32 can&apos;t hold files of 4 GB or more).</source>
        <translation>Die Datei ist zu groß für das Format dieses Laufwerks (FAT32 fasst keine Dateien ab 4 GB).</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>Das Laufwerk ist voll.</translation>
    </message>
    <message>
        <source>The drive is read-only.</source>
        <translation>Das Laufwerk ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The name is too long for this drive.</source>
        <translation>Der Name ist zu lang für dieses Laufwerk.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>The new copy is called “%1”.</source>
        <translation>Die neue Kopie heißt „%1“.</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Wird berechnet …</translation>
    </message>
    <message>
        <source>%1 (some items couldn&apos;t be read)</source>
        <translation>%1 (einige Objekte konnten nicht gelesen werden)</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>%1 von %2 ausgewählt</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%1 frei von %2</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Byte)</translation>
    </message>
    <message>
        <source>the other side is read-only</source>
        <translation>die andere Seite ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Copy %1 to the other side</source>
        <translation>%1 auf die andere Seite kopieren</translation>
    </message>
    <message>
        <source>Copy to the other side</source>
        <translation>Auf die andere Seite kopieren</translation>
    </message>
    <message>
        <source>The connection to %1 closed. Unplug it and plug it in again.</source>
        <translation>Die Verbindung zu %1 wurde getrennt. Zieh es ab und schließe es erneut an.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>A folder on a drive</comment>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t there any more</source>
        <translation>„%1“ ist nicht mehr da</translation>
    </message>
    <message>
        <source>Choose another folder and try again.</source>
        <translation>Wähle einen anderen Ordner und versuche es erneut.</translation>
    </message>
    <message>
        <source>Photos can&apos;t be copied to it.</source>
        <translation>Es können keine Fotos darauf kopiert werden.</translation>
    </message>
    <message>
        <source>“%1” is over 4 GB, too big for FAT32</source>
        <translation>„%1“ ist größer als 4 GB, zu groß für FAT32</translation>
    </message>
    <message>
        <source>Not enough space on %1: this needs %2, and there&apos;s %3 free.</source>
        <translation>Nicht genug Platz auf %1: Nötig sind %2, frei sind %3.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to “%1”: %2</source>
        <translation>Konnte nicht nach „%1“ kopieren: %2</translation>
    </message>
    <message>
        <source>“%1”: it couldn&apos;t be saved in “%2”</source>
        <translation>„%1“: konnte nicht in „%2“ gesichert werden</translation>
    </message>
    <message>
        <source>1 was already there</source>
        <comment>One photo or video was already in the folder</comment>
        <translation>1 war schon da</translation>
    </message>
    <message>
        <source>%1 were already there</source>
        <comment>Photos and videos already in the folder</comment>
        <translation>%1 waren schon da</translation>
    </message>
    <message>
        <source>%1 stayed on %2</source>
        <comment>Photos left on the phone: “3 stayed on iPhone”</comment>
        <translation>%1 blieben auf %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy %1.</source>
        <translation>%1 konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy %1 and %2 more.</source>
        <translation>%1 und %2 weitere konnten nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Copied %1 of %2. %3</source>
        <translation>%1 von %2 kopiert. %3</translation>
    </message>
    <message>
        <source>%1 was disconnected. %2 of %3 were copied.</source>
        <translation>%1 wurde getrennt. %2 von %3 wurden kopiert.</translation>
    </message>
    <message>
        <source>The system didn&apos;t accept the change. You can set it in your desktop&apos;s startup applications.</source>
        <translation>Das System hat die Änderung nicht angenommen. Du kannst sie in den Startprogrammen deiner Arbeitsumgebung vornehmen.</translation>
    </message>
    <message>
        <source>The system didn&apos;t keep Tarsel as a login item. Add it in your desktop&apos;s startup applications.</source>
        <translation>Das System hat Tarsel nicht als Startobjekt behalten. Füge es in den Startprogrammen deiner Arbeitsumgebung hinzu.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Brauchst du Hilfe?</translation>
    </message>
    <message>
        <source>Open the setup guide on %1</source>
        <translation>Die Einrichtungsanleitung auf %1 öffnen</translation>
    </message>
    <message>
        <source>View as list (Ctrl+1)</source>
        <translation>Als Liste anzeigen (Strg+1)</translation>
    </message>
    <message>
        <source>View as icons (Ctrl+2)</source>
        <translation>Als Symbole anzeigen (Strg+2)</translation>
    </message>
    <message>
        <source>Side by side: two folders next to each other, to copy between them (%1)</source>
        <translation>Nebeneinander: zwei Ordner nebeneinander, um zwischen ihnen zu kopieren (%1)</translation>
    </message>
    <message>
        <source>Just the photos and videos</source>
        <translation>Nur die Fotos und Videos</translation>
    </message>
    <message>
        <source>Side by side: a folder next to the phone, to drag photos into (%1)</source>
        <translation>Nebeneinander: ein Ordner neben dem Telefon, um Fotos hineinzuziehen (%1)</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 durchsuchen</translation>
    </message>
    <message>
        <source>Search this folder; press Return to search the whole drive</source>
        <translation>Diesen Ordner durchsuchen; Eingabetaste durchsucht das ganze Laufwerk</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Copy what&apos;s picked on one side into the folder open on the other. Dragging across copies too; hold Shift while dragging to move instead.</source>
        <translation>Kopiert die Auswahl der einen Seite in den Ordner, der auf der anderen offen ist. Hinüberziehen kopiert auch; halte beim Ziehen die Umschalttaste, um stattdessen zu bewegen.</translation>
    </message>
    <message>
        <source>Paste the copied files here (Ctrl+V)</source>
        <translation>Kopierte Dateien hier einsetzen (Strg+V)</translation>
    </message>
    <message>
        <source>Close side by side (%1)</source>
        <translation>Nebeneinander schließen (%1)</translation>
    </message>
    <message>
        <source>Couldn&apos;t open “%1”.</source>
        <translation>„%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Previous (←)</source>
        <translation>Zurück (←)</translation>
    </message>
    <message>
        <source>Next (→)</source>
        <translation>Weiter (→)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Open in its app</source>
        <translation>In seiner App öffnen</translation>
    </message>
    <message>
        <source>Close (Space or Esc)</source>
        <translation>Schließen (Leertaste oder Esc)</translation>
    </message>
    <message>
        <source>Model</source>
        <comment>A drive&apos;s model name</comment>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Asking the drive…</source>
        <translation>Laufwerk wird abgefragt …</translation>
    </message>
    <message>
        <source>Verified</source>
        <comment>SMART status of a drive</comment>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Failing</source>
        <comment>SMART status of a drive</comment>
        <translation>Fehlerhaft</translation>
    </message>
    <message>
        <source>the drive raised a critical warning</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>das Laufwerk eine kritische Warnung ausgegeben hat</translation>
    </message>
    <message>
        <source>the system reports its self-check as failing</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>das System seinen Selbsttest als fehlerhaft meldet</translation>
    </message>
    <message>
        <source>it&apos;s running hot (%1 °C)</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>es heiß läuft (%1 °C)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>it has used up its rated life</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>es seine vorgesehene Lebensdauer aufgebraucht hat</translation>
    </message>
    <message>
        <source>most of its rated life is used</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>der Großteil seiner vorgesehenen Lebensdauer verbraucht ist</translation>
    </message>
    <message>
        <source>Life left</source>
        <translation>Verbleibende Lebensdauer</translation>
    </message>
    <message>
        <source>it&apos;s running out of spare blocks</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>ihm die Reserveblöcke ausgehen</translation>
    </message>
    <message>
        <source>Spare blocks</source>
        <translation>Reserveblöcke</translation>
    </message>
    <message>
        <source>it has recorded %1 data errors</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>es %1 Datenfehler verzeichnet hat</translation>
    </message>
    <message>
        <source>Data errors</source>
        <translation>Datenfehler</translation>
    </message>
    <message>
        <source>Data written</source>
        <translation>Geschriebene Daten</translation>
    </message>
    <message>
        <source>Powered on</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Unsafe shutdowns</source>
        <translation>Unsichere Abschaltungen</translation>
    </message>
    <message>
        <source>SMART status</source>
        <translation>SMART-Status</translation>
    </message>
    <message>
        <source>This drive needs attention</source>
        <translation>Dieses Laufwerk braucht Aufmerksamkeit</translation>
    </message>
    <message>
        <source>The drive reports that %1. Copy everything you want to keep off it now.</source>
        <translation>Das Laufwerk meldet, dass %1. Kopiere jetzt alles herunter, was du behalten möchtest.</translation>
    </message>
    <message>
        <source>Working, worth keeping an eye on</source>
        <translation>Funktioniert, sollte aber beobachtet werden</translation>
    </message>
    <message>
        <source>The drive works, but %1. Keep a backup of anything important on it.</source>
        <translation>Das Laufwerk funktioniert, aber %1. Bewahre von allem Wichtigen darauf eine Sicherung auf.</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Gesund</translation>
    </message>
    <message>
        <source>The drive&apos;s own health log shows no problems.</source>
        <translation>Das eigene Zustandsprotokoll des Laufwerks zeigt keine Probleme.</translation>
    </message>
    <message>
        <source>This drive reports it&apos;s failing</source>
        <translation>Dieses Laufwerk meldet, dass es ausfällt</translation>
    </message>
    <message>
        <source>The drive&apos;s own self-check says it&apos;s failing. Copy everything you want to keep off it now, then replace it.</source>
        <translation>Der eigene Selbsttest des Laufwerks meldet einen Ausfall. Kopiere jetzt alles herunter, was du behalten möchtest, und ersetze es dann.</translation>
    </message>
    <message>
        <source>The drive&apos;s own self-check passes. It doesn&apos;t share more detail with your computer.</source>
        <translation>Der eigene Selbsttest des Laufwerks ist bestanden. Mehr Einzelheiten gibt es nicht an deinen Computer weiter.</translation>
    </message>
    <message>
        <source>Health data isn&apos;t available for this drive</source>
        <translation>Für dieses Laufwerk sind keine Zustandsdaten verfügbar</translation>
    </message>
    <message>
        <source>Most USB drives and adapters don&apos;t pass health data on to your computer. That&apos;s normal and doesn&apos;t mean anything is wrong. A speed test shows whether the drive still performs as it should.</source>
        <translation>Die meisten USB-Laufwerke und -Adapter geben keine Zustandsdaten an deinen Computer weiter. Das ist normal und bedeutet nicht, dass etwas nicht stimmt. Ein Geschwindigkeitstest zeigt, ob das Laufwerk noch die erwartete Leistung bringt.</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 hours (%2 days)</source>
        <translation>%1 Stunden (%2 Tage)</translation>
    </message>
    <message>
        <source>%1 hours (%2 years)</source>
        <translation>%1 Stunden (%2 Jahre)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>Joins the last item of a list to the others: “A, B and C”</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Choose what to show on this side</source>
        <translation>Wähle, was auf dieser Seite angezeigt wird</translation>
    </message>
    <message>
        <source>Tarsel needs an administrator to turn on its background helper.</source>
        <translation>Tarsel braucht einen Administrator, um seinen Hintergrundhelfer einzuschalten.</translation>
    </message>
    <message>
        <source>Restarting the helper (up to 2 minutes)…</source>
        <translation>Der Helfer wird neu gestartet (bis zu 2 Minuten) …</translation>
    </message>
    <message>
        <source>Restart your computer to finish updating Tarsel. The system starts using the new Tarsel File System after a restart.</source>
        <translation>Starte deinen Computer neu, um das Update von Tarsel abzuschließen. Das System nutzt das neue Tarsel File System nach einem Neustart.</translation>
    </message>
    <message>
        <source>Tarsel File System isn&apos;t installed yet. Choose Try Again and enter an administrator&apos;s password.</source>
        <translation>Tarsel File System ist noch nicht installiert. Wähle „Erneut versuchen“ und gib das Passwort eines Administrators ein.</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Eingeschaltet</translation>
    </message>
    <message>
        <source>Turn on Tarsel File System in Settings</source>
        <translation>Schalte Tarsel File System in den Einstellungen ein</translation>
    </message>
    <message>
        <source>Allow Tarsel to run in the background</source>
        <translation>Erlaube Tarsel, im Hintergrund zu laufen</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update. The previous version&apos;s helper is still running.</source>
        <translation>Starte deinen Computer neu, um das Update abzuschließen. Der Helfer der vorigen Version läuft noch.</translation>
    </message>
    <message>
        <source>The helper is allowed but not responding.</source>
        <translation>Der Helfer ist erlaubt, antwortet aber nicht.</translation>
    </message>
    <message>
        <source>Connecting to helper…</source>
        <translation>Verbindung zum Helfer …</translation>
    </message>
    <message>
        <source>Waiting for an administrator&apos;s password…</source>
        <translation>Warte auf das Passwort eines Administrators …</translation>
    </message>
    <message>
        <source>Turning on the file system extension timed out.</source>
        <translation>Das Einschalten des Dateisystems hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>Registering helper…</source>
        <translation>Helfer wird registriert …</translation>
    </message>
    <message>
        <source>Allow Tarsel to run in the background, then come back.</source>
        <translation>Erlaube Tarsel, im Hintergrund zu laufen, und komm dann zurück.</translation>
    </message>
    <message>
        <source>Helper approval timed out.</source>
        <translation>Die Freigabe des Helfers hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>The helper didn&apos;t respond.</source>
        <translation>Der Helfer hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to DiskArbitration.</source>
        <translation>Keine Verbindung zu DiskArbitration.</translation>
    </message>
    <message>
        <source>Tarsel File System is switched off.</source>
        <translation>Tarsel File System ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Wait for it to finish, then try again.</source>
        <translation>Warte, bis es fertig ist, und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Tarsel wants to turn on Tarsel File System.</source>
        <translation>Tarsel möchte Tarsel File System einschalten.</translation>
    </message>
    <message>
        <source>Tarsel File System couldn&apos;t be turned on.</source>
        <translation>Tarsel File System konnte nicht eingeschaltet werden.</translation>
    </message>
    <message>
        <source>The system couldn&apos;t start the Tarsel File System.</source>
        <translation>Das System konnte Tarsel File System nicht starten.</translation>
    </message>
    <message>
        <source>Tarsel needs its background helper to enable write access on this computer.</source>
        <translation>Tarsel braucht seinen Hintergrundhelfer, um auf diesem Computer Schreibzugriff einzuschalten.</translation>
    </message>
    <message>
        <source>Lets your computer read and write NTFS drives</source>
        <translation>Lässt deinen Computer NTFS-Laufwerke lesen und beschreiben</translation>
    </message>
    <message>
        <source>Switches drives to Tarsel automatically</source>
        <translation>Übergibt Laufwerke automatisch an Tarsel</translation>
    </message>
    <message>
        <source>Tarsel includes its own NTFS file system, built on FUSE. Nothing else gets installed. An administrator turns it on once.</source>
        <translation>Tarsel bringt sein eigenes NTFS-Dateisystem mit, auf FUSE gebaut. Sonst wird nichts installiert. Ein Administrator schaltet es einmal ein.</translation>
    </message>
    <message>
        <source>On older systems, the system&apos;s own read-only driver sometimes opens NTFS drives first. Tarsel&apos;s helper hands them over to Tarsel automatically, so you never type a password. The system asks you to allow it once.</source>
        <translation>Auf älteren Systemen öffnet manchmal zuerst der schreibgeschützte Treiber des Systems NTFS-Laufwerke. Der Helfer von Tarsel übergibt sie automatisch an Tarsel, sodass du nie ein Passwort eingeben musst. Das System fragt dich einmal, ob du ihn erlaubst.</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Status: this requirement is met</comment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Wird gestartet …</translation>
    </message>
    <message>
        <source>Free space can&apos;t be read: this drive&apos;s folder is closed to you.</source>
        <translation>Der freie Speicher lässt sich nicht lesen: Der Ordner dieses Laufwerks ist für dich gesperrt.</translation>
    </message>
</context>
</TS>
