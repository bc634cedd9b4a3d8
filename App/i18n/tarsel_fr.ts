<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Tarsel</name>
    <message>
        <source>Write access</source>
        <translation>Accès en écriture</translation>
    </message>
    <message>
        <source>Read and write</source>
        <translation>Lecture et écriture</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Read &amp; Write</source>
        <translation>Lecture et écriture</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Changement</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Storage used</source>
        <translation>Espace utilisé</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 pour cent</translation>
    </message>
    <message>
        <source>Switching…</source>
        <translation>Changement…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Show this drive in the file manager</source>
        <translation>Afficher ce disque dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>Éjection…</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Éjecter</translation>
    </message>
    <message>
        <source>Safely eject this drive</source>
        <translation>Éjecter ce disque en toute sécurité</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>total</source>
        <translation>au total</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>%1% used</source>
        <translation>%1 % utilisés</translation>
    </message>
    <message>
        <source>Free space shows once the drive is mounted.</source>
        <translation>L’espace libre s’affiche une fois le disque monté.</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Utilisé %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>Libre %1</translation>
    </message>
    <message>
        <source>Eject %1</source>
        <translation>Éjecter %1</translation>
    </message>
    <message>
        <source>Copy Device Identifier</source>
        <translation>Copier l’identifiant de l’appareil</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Disques</translation>
    </message>
    <message>
        <source>%1 drives</source>
        <translation>Disques %1</translation>
    </message>
    <message>
        <source>Plug in a drive or SD card</source>
        <translation>Branchez un disque ou une carte SD</translation>
    </message>
    <message>
        <source>Phones &amp; cameras</source>
        <translation>Téléphones et appareils photo</translation>
    </message>
    <message>
        <source>Plug in an iPhone with its cable</source>
        <translation>Branchez un iPhone avec son câble</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Sur cet ordinateur</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>Tab: the drive&apos;s files</extracomment>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Overview</source>
        <extracomment>Tab: the drive&apos;s overview</extracomment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Plug in a drive</source>
        <translation>Branchez un disque</translation>
    </message>
    <message>
        <source>Tarsel is listening. Any Windows (NTFS) drive opens with read and write the moment you plug it in.</source>
        <translation>Tarsel est à l’écoute. Tout disque Windows (NTFS) s’ouvre en lecture et écriture dès que vous le branchez.</translation>
    </message>
    <message>
        <source>USB sticks</source>
        <translation>Clés USB</translation>
    </message>
    <message>
        <source>SSDs &amp; hard drives</source>
        <translation>SSD et disques durs</translation>
    </message>
    <message>
        <source>SD cards</source>
        <translation>Cartes SD</translation>
    </message>
    <message>
        <source>Tarsel also lives in your system tray, so you can close this window and keep working.</source>
        <translation>Tarsel vit aussi dans votre zone de notification : vous pouvez fermer cette fenêtre et continuer à travailler.</translation>
    </message>
    <message>
        <source>Finishing the update</source>
        <translation>Fin de la mise à jour</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Détails : </translation>
    </message>
    <message>
        <source>Force Eject</source>
        <translation>Forcer l’éjection</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Forcer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Refresh Drives</source>
        <translation>Actualiser les disques</translation>
    </message>
    <message>
        <source>Tarsel Setup Guide</source>
        <translation>Guide de configuration de Tarsel</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>Contact Support…</source>
        <translation>Contacter l’assistance…</translation>
    </message>
    <message>
        <source>Quit Tarsel</source>
        <translation>Quitter Tarsel</translation>
    </message>
    <message>
        <source>Switching to read &amp; write…</source>
        <translation>Passage en lecture et écriture…</translation>
    </message>
    <message>
        <source>Switching to read-only…</source>
        <translation>Passage en lecture seule…</translation>
    </message>
    <message>
        <source>Not mounted</source>
        <translation>Non monté</translation>
    </message>
    <message>
        <source>Read &amp; write</source>
        <translation>Lecture et écriture</translation>
    </message>
    <message>
        <source> · Read-only</source>
        <translation> · Lecture seule</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source> free</source>
        <translation> libres</translation>
    </message>
    <message>
        <source>Write access for </source>
        <translation>Accès en écriture pour </translation>
    </message>
    <message>
        <source>Setup needed</source>
        <translation>Configuration requise</translation>
    </message>
    <message>
        <source>Finishing update…</source>
        <translation>Fin de la mise à jour…</translation>
    </message>
    <message>
        <source>Restart to finish update</source>
        <translation>Redémarrer pour terminer la mise à jour</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Any Windows (NTFS) drive opens with read and write.</source>
        <translation>Tout disque Windows (NTFS) s’ouvre en lecture et écriture.</translation>
    </message>
    <message>
        <source>Open Tarsel</source>
        <translation>Ouvrir Tarsel</translation>
    </message>
    <message>
        <source>Eject All</source>
        <translation>Tout éjecter</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings page title</comment>
        <translation>Général</translation>
    </message>
    <message>
        <source>System</source>
        <comment>Settings page title</comment>
        <translation>Système</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings page title</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Finish setup to write to drives</source>
        <translation>Terminez la configuration pour écrire sur les disques</translation>
    </message>
    <message>
        <source>Tarsel is restarting its helper after the update. Drives switch back to read and write within 2 minutes.</source>
        <translation>Tarsel redémarre son assistant après la mise à jour. Les disques repassent en lecture et écriture dans 2 minutes.</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>Restart your computer to finish Tarsel&apos;s update</source>
        <translation>Redémarrez votre ordinateur pour terminer la mise à jour de Tarsel</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Short status: Tarsel works</comment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Tarsel is ready</source>
        <translation>Tarsel est prêt</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Réglages (Ctrl+,)</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Zéro Ko</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Couldn&apos;t mount the drive (%1).</source>
        <translation>Impossible de monter le disque (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t eject the drive (%1).</source>
        <translation>Impossible d’éjecter le disque (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t unmount the drive (%1).</source>
        <translation>Impossible de démonter le disque (%1).</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>délai dépassé</translation>
    </message>
    <message>
        <source>error %1</source>
        <comment>An error code</comment>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>The drive %1 is no longer connected.</source>
        <translation>Le disque %1 n’est plus connecté.</translation>
    </message>
    <message>
        <source>NTFS · Not mounted</source>
        <translation>NTFS · Non monté</translation>
    </message>
    <message>
        <source>NTFS · Read-only</source>
        <translation>NTFS · Lecture seule</translation>
    </message>
    <message>
        <source>NTFS · Read &amp; write</source>
        <translation>NTFS · Lecture et écriture</translation>
    </message>
    <message>
        <source>%1 · Read-only</source>
        <translation>%1 · Lecture seule</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 libres</translation>
    </message>
    <message>
        <source>Switching to read and write…</source>
        <translation>Passage en lecture et écriture…</translation>
    </message>
    <message>
        <source>Read-only, opened by Linux</source>
        <translation>Lecture seule, ouvert par Linux</translation>
    </message>
    <message>
        <source>Read-only, through Tarsel</source>
        <translation>Lecture seule, via Tarsel</translation>
    </message>
    <message>
        <source>Read and write, through Tarsel</source>
        <translation>Lecture et écriture, via Tarsel</translation>
    </message>
    <message>
        <source>Read and write, built into Linux</source>
        <translation>Lecture et écriture, intégré à Linux</translation>
    </message>
    <message>
        <source>Read-only (the drive or card is locked)</source>
        <translation>Lecture seule (le disque ou la carte est verrouillé)</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Label: the drive&apos;s file system, e.g. NTFS</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>Label: how the drive is connected, e.g. USB</comment>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Label: the drive&apos;s device name, e.g. disk4s1</comment>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Mounted at</source>
        <translation>Monté sur</translation>
    </message>
    <message>
        <source>Finish setup to turn on writing.</source>
        <translation>Terminez la configuration pour activer l’écriture.</translation>
    </message>
    <message>
        <source>Tarsel is finishing its update. Writing turns back on within 2 minutes.</source>
        <translation>Tarsel termine sa mise à jour. L’écriture revient dans 2 minutes.</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update. Writing turns back on after that.</source>
        <translation>Redémarrez votre ordinateur pour terminer la mise à jour. L’écriture revient ensuite.</translation>
    </message>
    <message>
        <source>Opening again after the update. If Linux is slow to start the new Tarsel File System, this can take a few minutes.</source>
        <translation>Réouverture après la mise à jour. Si Linux tarde à démarrer le nouveau Tarsel File System, cela peut prendre quelques minutes.</translation>
    </message>
    <message>
        <source>Turning on write access. This takes a moment.</source>
        <translation>Activation de l’accès en écriture. Cela prend un instant.</translation>
    </message>
    <message>
        <source>Saving any pending changes, then switching to read-only.</source>
        <translation>Enregistrement des modifications en attente, puis passage en lecture seule.</translation>
    </message>
    <message>
        <source>Not mounted. Flip to Read &amp; Write to open it with write access.</source>
        <translation>Non monté. Basculez sur Lecture et écriture pour l’ouvrir avec l’accès en écriture.</translation>
    </message>
    <message>
        <source>Files on this drive can be created, changed and deleted.</source>
        <translation>Les fichiers de ce disque peuvent être créés, modifiés et supprimés.</translation>
    </message>
    <message>
        <source>Nothing on this drive can be changed. Flip to Read &amp; Write to edit it.</source>
        <translation>Rien ne peut être modifié sur ce disque. Basculez sur Lecture et écriture pour le modifier.</translation>
    </message>
    <message>
        <source>%1 drives work on every Linux computer without Tarsel. They&apos;re listed here so you can manage all your drives in one window.</source>
        <translation>Les disques %1 fonctionnent sur tout ordinateur Linux sans Tarsel. Ils figurent ici pour que vous gériez tous vos disques dans une seule fenêtre.</translation>
    </message>
    <message>
        <source>Linux opened this drive read-only. If it&apos;s an SD card, check the small lock switch on its side.</source>
        <translation>Linux a ouvert ce disque en lecture seule. Si c’est une carte SD, vérifiez le petit loquet sur son côté.</translation>
    </message>
    <message>
        <source>Linux needs you to allow Tarsel File System once.</source>
        <translation>Linux a besoin que vous autorisiez Tarsel File System une fois.</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Ouvrir la configuration</translation>
    </message>
    <message>
        <source>Drives switch back to read and write by themselves in about 2 minutes. To finish right away, restart your computer.</source>
        <translation>Les disques repassent d’eux-mêmes en lecture et écriture dans 2 minutes environ. Pour terminer tout de suite, redémarrez votre ordinateur.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update</source>
        <translation>Redémarrez votre ordinateur pour terminer la mise à jour</translation>
    </message>
    <message>
        <source>Tarsel was updated, and Linux uses the new version after a restart. Until then drives open read-only.</source>
        <translation>Tarsel a été mis à jour et Linux utilise la nouvelle version après un redémarrage. D’ici là, les disques s’ouvrent en lecture seule.</translation>
    </message>
    <message>
        <source>Shows the system&apos;s Restart dialog. Your computer only restarts if you confirm.</source>
        <translation>Affiche la fenêtre de redémarrage du système. Votre ordinateur ne redémarre que si vous confirmez.</translation>
    </message>
    <message>
        <source>Checking the new version…</source>
        <translation>Vérification de la nouvelle version…</translation>
    </message>
    <message>
        <source>Checking Tarsel File System…</source>
        <translation>Vérification de Tarsel File System…</translation>
    </message>
    <message>
        <source>Waiting for the previous helper to close…</source>
        <translation>Attente de la fermeture de l’assistant précédent…</translation>
    </message>
    <message>
        <source>Starting the new helper…</source>
        <translation>Démarrage du nouvel assistant…</translation>
    </message>
    <message>
        <source>Almost done…</source>
        <translation>Presque terminé…</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Desktop</source>
        <comment>The Desktop folder</comment>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Documents</source>
        <comment>The Documents folder</comment>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>The Downloads folder</comment>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Tarsel isn&apos;t allowed to open this folder. Check the folder&apos;s permissions, or allow Tarsel to read it.</source>
        <translation>Tarsel n’a pas le droit d’ouvrir ce dossier. Vérifiez les autorisations du dossier ou autorisez Tarsel à le lire.</translation>
    </message>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>Ce dossier n’existe plus.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 résultat</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 résultats</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Move Items Here</source>
        <translation>Déplacer les éléments ici</translation>
    </message>
    <message>
        <source>Get Info</source>
        <translation>Lire les informations</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Masquer les fichiers cachés</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Afficher les fichiers cachés</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <comment>The usual app in the Open With menu</comment>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Ouvrir avec</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Menu item: open the selected items</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Coup d’œil</translation>
    </message>
    <message>
        <source>Copy “%1”</source>
        <translation>Copier « %1 »</translation>
    </message>
    <message>
        <source>Copy %1 Items</source>
        <translation>Copier %1 éléments</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Compress “%1”</source>
        <translation>Compresser « %1 »</translation>
    </message>
    <message>
        <source>Compress %1 Items</source>
        <translation>Compresser %1 éléments</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copie</translation>
    </message>
    <message>
        <source>Reading photos…</source>
        <translation>Lecture des photos…</translation>
    </message>
    <message>
        <source>Unlock it and tap Trust</source>
        <translation>Déverrouillez-le et touchez Se fier</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importation…</translation>
    </message>
    <message>
        <source>%1 photos and videos</source>
        <translation>%1 photos et vidéos</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Langue : %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Tarsel follows your system unless you pick a language.</source>
        <translation>Tarsel suit votre système, sauf si vous choisissez une langue.</translation>
    </message>
    <message>
        <source>Same as System</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>Wait until the copies finish: Tarsel closes and opens again to change language.</source>
        <translation>Attendez la fin des copies : Tarsel se ferme et se rouvre pour changer de langue.</translation>
    </message>
    <message>
        <source>Tarsel closes and opens again in %1.</source>
        <translation>Tarsel se ferme et se rouvre en %1.</translation>
    </message>
    <message>
        <source>Reopen in English</source>
        <translation>Rouvrir en français</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Enter a new name for “%1”.</source>
        <translation>Saisissez un nouveau nom pour « %1 ».</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column header: file name</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Read and write Windows (NTFS) drives on your computer.</source>
        <translation>Lire et écrire sur les disques Windows (NTFS) sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>NTFS engine</source>
        <translation>Moteur NTFS</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Settings section title</comment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Startup</source>
        <comment>Settings section title</comment>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Open Tarsel at login</source>
        <translation>Ouvrir Tarsel à la connexion</translation>
    </message>
    <message>
        <source>Stays in the system tray, so drives switch to read and write the moment they&apos;re plugged in.</source>
        <translation>Reste dans la zone de notification : les disques passent en lecture et écriture dès qu’ils sont branchés.</translation>
    </message>
    <message>
        <source>Write on connect</source>
        <translation>Écrire au branchement</translation>
    </message>
    <message>
        <source>Give NTFS drives read and write access as soon as they&apos;re connected.</source>
        <translation>Donner aux disques NTFS l’accès en lecture et écriture dès leur branchement.</translation>
    </message>
    <message>
        <source>Copying</source>
        <comment>Settings section title</comment>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Check copies</source>
        <translation>Vérifier les copies</translation>
    </message>
    <message>
        <source>After copying, read every file back from the drive and compare its SHA-256 checksum with the original&apos;s. Copies take about twice as long. A copy that doesn&apos;t match is deleted, and you&apos;re told.</source>
        <translation>Après la copie, relire chaque fichier depuis le disque et comparer sa somme SHA-256 à celle de l’original. Les copies prennent environ deux fois plus de temps. Une copie non conforme est supprimée et vous êtes prévenu.</translation>
    </message>
    <message>
        <source>Check copies after copying</source>
        <translation>Vérifier les copies après la copie</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section title</comment>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Release Page ↗</source>
        <translation>Page de la version ↗</translation>
    </message>
    <message>
        <source>Check automatically</source>
        <translation>Rechercher automatiquement</translation>
    </message>
    <message>
        <source>Once a day, and when Tarsel opens. Your package manager installs updates.</source>
        <translation>Une fois par jour et à l’ouverture de Tarsel. Votre gestionnaire de paquets installe les mises à jour.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Almost on: your desktop is waiting for your OK. Turn Tarsel on in your desktop&apos;s startup applications.</source>
        <translation>Presque activé : votre bureau attend votre accord. Activez Tarsel dans les applications au démarrage de votre bureau.</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Ouvrir le dossier de démarrage automatique</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>Tout est prêt</translation>
    </message>
    <message>
        <source>Plug in a Windows (NTFS) drive. It opens with read and write, ready for your files.</source>
        <translation>Branchez un disque Windows (NTFS). Il s’ouvre en lecture et écriture, prêt pour vos fichiers.</translation>
    </message>
    <message>
        <source>Listening for a drive…</source>
        <translation>En attente d’un disque…</translation>
    </message>
    <message>
        <source>It&apos;s yours. </source>
        <translation>Il est à vous. </translation>
    </message>
    <message>
        <source>Write something.</source>
        <translation>Écrivez quelque chose.</translation>
    </message>
    <message>
        <source>%1 is ready. Drag any file onto it in the file manager to try it.</source>
        <translation>%1 est prêt. Faites-y glisser n’importe quel fichier dans le gestionnaire de fichiers pour l’essayer.</translation>
    </message>
    <message>
        <source>Stays in the system tray, so drives are ready the moment they&apos;re plugged in.</source>
        <translation>Reste dans la zone de notification : les disques sont prêts dès qu’ils sont branchés.</translation>
    </message>
    <message>
        <source>Set up Tarsel</source>
        <translation>Configurer Tarsel</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Étape %1 sur 3</translation>
    </message>
    <message>
        <source>About a minute</source>
        <translation>Environ une minute</translation>
    </message>
    <message>
        <source>The one-time approvals your computer needs. Tarsel checks them every time it opens.</source>
        <translation>Les autorisations uniques dont votre ordinateur a besoin. Tarsel les vérifie à chaque ouverture.</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>Assistant en arrière-plan</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Allow Helper</source>
        <translation>Autoriser l’assistant</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Everything is turned on</source>
        <translation>Tout est activé</translation>
    </message>
    <message>
        <source>Something needs your OK</source>
        <translation>Quelque chose attend votre accord</translation>
    </message>
    <message>
        <source>Background helper</source>
        <comment>Settings section title</comment>
        <translation>Assistant en arrière-plan</translation>
    </message>
    <message>
        <source>Helper tools</source>
        <translation>Outils de l’assistant</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Settings section title</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>File system still off?</source>
        <translation>Le système de fichiers est toujours désactivé ?</translation>
    </message>
    <message>
        <source>Check that /sbin/mount.tarsel is installed and executable, then choose Check again.</source>
        <translation>Vérifiez que /sbin/mount.tarsel est installé et exécutable, puis choisissez Vérifier à nouveau.</translation>
    </message>
    <message>
        <source>Setup Guide ↗</source>
        <translation>Guide de configuration ↗</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Toujours bloqué ?</translation>
    </message>
    <message>
        <source>Open a support ticket on %1. A real person replies, usually within a day.</source>
        <translation>Ouvrez une demande d’assistance sur %1. Une vraie personne répond, généralement sous un jour.</translation>
    </message>
    <message>
        <source>Contact Support ↗</source>
        <translation>Contacter l’assistance ↗</translation>
    </message>
    <message>
        <source>Welcome to Tarsel</source>
        <translation>Bienvenue dans Tarsel</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Bienvenue dans</translation>
    </message>
    <message>
        <source>Read and write Windows (NTFS) drives on your computer. Copy, rename and delete, like on any other disk.</source>
        <translation>Lire et écrire sur les disques Windows (NTFS) sur votre ordinateur. Copier, renommer et supprimer, comme sur n’importe quel autre disque.</translation>
    </message>
    <message>
        <source>Write to NTFS drives</source>
        <translation>Écrire sur les disques NTFS</translation>
    </message>
    <message>
        <source>USB sticks, SSDs, hard drives and SD cards formatted for Windows.</source>
        <translation>Clés USB, SSD, disques durs et cartes SD formatés pour Windows.</translation>
    </message>
    <message>
        <source>Built into Linux</source>
        <translation>Intégré à Linux</translation>
    </message>
    <message>
        <source>Uses the kernel&apos;s own file system interface, FUSE. Nothing else to install.</source>
        <translation>Utilise l’interface de systèmes de fichiers du noyau lui-même, FUSE. Rien d’autre à installer.</translation>
    </message>
    <message>
        <source>Always ready</source>
        <translation>Toujours prêt</translation>
    </message>
    <message>
        <source>Lives in your system tray and switches drives the moment they&apos;re plugged in.</source>
        <translation>Vit dans votre zone de notification et bascule les disques dès qu’ils sont branchés.</translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>quelques secondes restantes</translation>
    </message>
    <message>
        <source>about %1 seconds left</source>
        <translation>environ %1 secondes restantes</translation>
    </message>
    <message>
        <source>about %1 hours left</source>
        <translation>environ %1 heures restantes</translation>
    </message>
    <message>
        <source>about a minute left</source>
        <translation>environ une minute restante</translation>
    </message>
    <message>
        <source>about %1 minutes left</source>
        <translation>environ %1 minutes restantes</translation>
    </message>
    <message>
        <source>Tarsel</source>
        <translation>Tarsel</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>What Tarsel does</source>
        <translation>Ce que fait Tarsel</translation>
    </message>
    <message>
        <source>Turn on Tarsel File System</source>
        <translation>Activer Tarsel File System</translation>
    </message>
    <message>
        <source>Once per computer</source>
        <translation>Une fois par ordinateur</translation>
    </message>
    <message>
        <source>And you&apos;re done</source>
        <translation>Et c’est fini</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2, done</source>
        <translation>Étape %1 sur 3 : %2, terminée</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2, current step</source>
        <translation>Étape %1 sur 3 : %2, étape en cours</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2</source>
        <translation>Étape %1 sur 3 : %2</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>Ouvrir les éléments de connexion</translation>
    </message>
    <message>
        <source>Approvals</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Tarsel was updated. Your computer starts using the new Tarsel File System after a restart. Save your work, then restart your computer.</source>
        <translation>Tarsel a été mis à jour. Votre ordinateur utilise le nouveau Tarsel File System après un redémarrage. Enregistrez votre travail, puis redémarrez votre ordinateur.</translation>
    </message>
    <message>
        <source>Linux lets only an administrator switch on a new file system. It&apos;s one password, once per computer.</source>
        <translation>Linux ne laisse qu’un administrateur activer un nouveau système de fichiers. C’est un mot de passe, une fois par ordinateur.</translation>
    </message>
    <message>
        <source>Until then Tarsel File System can show as missing. That&apos;s expected, and nothing needs changing.</source>
        <translation>D’ici là, Tarsel File System peut apparaître comme absent. C’est normal, et rien n’est à changer.</translation>
    </message>
    <message>
        <source>No password prompt? Choose </source>
        <translation>Pas de demande de mot de passe ? Choisissez </translation>
    </message>
    <message>
        <source> again, or ask an administrator to install </source>
        <translation> à nouveau, ou demandez à un administrateur d’installer </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Reads and writes NTFS drives</source>
        <translation>Lit et écrit sur les disques NTFS</translation>
    </message>
    <message>
        <source>Allow the background helper</source>
        <translation>Autoriser l’assistant en arrière-plan</translation>
    </message>
    <message>
        <source>Tarsel was updated, but the previous version&apos;s helper is still running. A restart swaps it for the new one. Save your work, then restart your computer.</source>
        <translation>Tarsel a été mis à jour, mais l’assistant de la version précédente tourne encore. Un redémarrage le remplace par le nouveau. Enregistrez votre travail, puis redémarrez votre ordinateur.</translation>
    </message>
    <message>
        <source>Until then drives open read-only. Nothing in your settings needs changing.</source>
        <translation>D’ici là, les disques s’ouvrent en lecture seule. Rien n’est à changer dans vos réglages.</translation>
    </message>
    <message>
        <source>Your computer asks for your password to confirm. That&apos;s your computer, not Tarsel.</source>
        <translation>Votre ordinateur demande votre mot de passe pour confirmer. C’est votre ordinateur, pas Tarsel.</translation>
    </message>
    <message>
        <source>Hands NTFS drives over to Tarsel</source>
        <translation>Confie les disques NTFS à Tarsel</translation>
    </message>
    <message>
        <source>Tarsel File System and its helper are on</source>
        <translation>Tarsel File System et son assistant sont activés</translation>
    </message>
    <message>
        <source>Tarsel File System is on</source>
        <translation>Tarsel File System est activé</translation>
    </message>
    <message>
        <source>Your computer now hands your NTFS drives to Tarsel. You won&apos;t need to do this again on this computer.</source>
        <translation>Votre ordinateur confie désormais vos disques NTFS à Tarsel. Vous n’aurez plus à le faire sur cet ordinateur.</translation>
    </message>
    <message>
        <source>On</source>
        <comment>A switch&apos;s state</comment>
        <extracomment>A switch&apos;s state</extracomment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Changed your mind later? An administrator can remove /sbin/mount.tarsel.</source>
        <translation>Vous changez d’avis plus tard ? Un administrateur peut supprimer /sbin/mount.tarsel.</translation>
    </message>
    <message>
        <source>Approval %1 of %2</source>
        <translation>Autorisation %1 sur %2</translation>
    </message>
    <message>
        <source>Waiting for a restart</source>
        <translation>En attente d’un redémarrage</translation>
    </message>
    <message>
        <source>Not turned on yet</source>
        <translation>Pas encore activé</translation>
    </message>
    <message>
        <source>Watching for the switch…</source>
        <translation>En attente de l’interrupteur…</translation>
    </message>
    <message>
        <source>%1 is on in Tarsel&apos;s settings.</source>
        <translation>%1 est activé dans les réglages de Tarsel.</translation>
    </message>
    <message>
        <source>In %1, %2: turn on %3.</source>
        <translation>Dans %1, %2 : activez %3.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Waiting for your approval in Login Items</source>
        <translation>En attente de votre accord dans les éléments de connexion</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Enabled · version %1</source>
        <translation>Activé · version %1</translation>
    </message>
    <message>
        <source>Missing from the app</source>
        <translation>Absent de l’application</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Tarsel %1 is available. Your package manager installs it.</source>
        <translation>Tarsel %1 est disponible. Votre gestionnaire de paquets l’installe.</translation>
    </message>
    <message>
        <source>Updates are switched on in released builds.</source>
        <translation>Les mises à jour sont activées dans les versions publiées.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Pas encore vérifié.</translation>
    </message>
    <message>
        <source>Last checked %1.</source>
        <translation>Dernière vérification : %1.</translation>
    </message>
    <message>
        <source>Checked at %1</source>
        <translation>Vérifié à %1</translation>
    </message>
    <message>
        <source>Not mounted · %1 free</source>
        <translation>Non monté · %1 libres</translation>
    </message>
    <message>
        <source>Read &amp; write · %1 free</source>
        <translation>Lecture et écriture · %1 libres</translation>
    </message>
    <message>
        <source>Read-only · %1 free</source>
        <translation>Lecture seule · %1 libres</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Setup guide and help</source>
        <translation>Guide de configuration et aide</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contacter l’assistance</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Code source</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>© %1. Tarsel&apos;s NTFS engine is ntfs-3g, used under the GNU General Public License, version 2 or later. Qt, libfuse, ICU and the fonts are used under their own licences.</source>
        <translation>© %1. Le moteur NTFS de Tarsel est ntfs-3g, utilisé sous la licence publique générale GNU, version 2 ou ultérieure. Qt, libfuse, ICU et les polices sont utilisés sous leurs propres licences.</translation>
    </message>
    <message>
        <source>Another app is using %1. Quit it, then plug it in again.</source>
        <translation>Une autre application utilise %1. Quittez-la, puis rebranchez-le.</translation>
    </message>
    <message>
        <source>%1 was disconnected.</source>
        <translation>%1 a été déconnecté.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t open</source>
        <translation>%1 n’est pas ouvert</translation>
    </message>
    <message>
        <source>Plug it in again to see its files.</source>
        <translation>Rebranchez-le pour voir ses fichiers.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write to open it, or plug it in again.</source>
        <translation>Activez Lecture et écriture pour l’ouvrir, ou rebranchez-le.</translation>
    </message>
    <message>
        <source>Can&apos;t open this folder</source>
        <translation>Impossible d’ouvrir ce dossier</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>Rien ne correspond à « %1 »</translation>
    </message>
    <message>
        <source>Try searching all of %1.</source>
        <translation>Essayez de chercher dans tout %1.</translation>
    </message>
    <message>
        <source>Try searching all of the drive.</source>
        <translation>Essayez de chercher dans tout le disque.</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Ce dossier est vide</translation>
    </message>
    <message>
        <source>Drop files here to copy them in.</source>
        <translation>Déposez des fichiers ici pour les y copier.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write</source>
        <translation>Activer Lecture et écriture</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Column header: file size</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Where</source>
        <extracomment>Column header: the folder a search result is in / Column header: file type</extracomment>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Back (Ctrl+[)</source>
        <translation>Précédent (Ctrl+[)</translation>
    </message>
    <message>
        <source>Forward (Ctrl+])</source>
        <translation>Suivant (Ctrl+])</translation>
    </message>
    <message>
        <source>New Folder (Ctrl+Shift+N)</source>
        <translation>Nouveau dossier (Ctrl+Maj+N)</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Finish setup to add, rename or delete files.</source>
        <translation>Vous pouvez en ouvrir et copier les fichiers. Terminez la configuration pour ajouter, renommer ou supprimer des fichiers.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Tarsel is finishing its update; writing turns back on within 2 minutes.</source>
        <translation>Vous pouvez en ouvrir et copier les fichiers. Tarsel termine sa mise à jour ; l’écriture revient dans 2 minutes.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Restart your computer to finish Tarsel&apos;s update, then writing turns back on.</source>
        <translation>Vous pouvez en ouvrir et copier les fichiers. Redémarrez votre ordinateur pour terminer la mise à jour de Tarsel, puis l’écriture revient.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. To add, rename or delete files, turn on Read &amp; Write.</source>
        <translation>Vous pouvez en ouvrir et copier les fichiers. Pour ajouter, renommer ou supprimer des fichiers, activez Lecture et écriture.</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>Turning on…</source>
        <translation>Activation…</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>This Folder</source>
        <translation>Ce dossier</translation>
    </message>
    <message>
        <source>All of %1</source>
        <translation>Tout %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Tarsel&apos;s background helper didn&apos;t answer (%1). Restart your computer, then try again.</source>
        <translation>L’assistant en arrière-plan de Tarsel n’a pas répondu (%1). Redémarrez votre ordinateur, puis réessayez.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete it right away? You can&apos;t undo this.</source>
        <translation>Le supprimer tout de suite ? Impossible d’annuler.</translation>
    </message>
    <message>
        <source>Delete them right away? You can&apos;t undo this.</source>
        <translation>Les supprimer tout de suite ? Impossible d’annuler.</translation>
    </message>
    <message>
        <source>This drive has no Trash. %1</source>
        <translation>Ce disque n’a pas de corbeille. %1</translation>
    </message>
    <message>
        <source>This drive has no Trash.</source>
        <translation>Ce disque n’a pas de corbeille.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <comment>After a list of items: “and 3 more”</comment>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>%1 can&apos;t be moved to the Trash</source>
        <translation>%1 ne peut pas être placé dans la corbeille</translation>
    </message>
    <message>
        <source>%1 items can&apos;t be moved to the Trash</source>
        <translation>%1 éléments ne peuvent pas être placés dans la corbeille</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Loading from the phone…</source>
        <translation>Chargement depuis le téléphone…</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Pick this one for copying</source>
        <translation>Choisir celle-ci pour la copie</translation>
    </message>
    <message>
        <source>Video, %1</source>
        <translation>Vidéo, %1</translation>
    </message>
    <message>
        <source>Photo, %1</source>
        <translation>Photo, %1</translation>
    </message>
    <message>
        <source>Reading photos and videos from %1…</source>
        <translation>Lecture des photos et vidéos de %1…</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Click photos to pick them, double-click to see one full size, or drag them onto a drive, a folder or the file manager. Copying never removes anything from %1.</source>
        <translation>Cliquez sur des photos pour les choisir, double-cliquez pour en voir une en grand, ou faites-les glisser sur un disque, un dossier ou le gestionnaire de fichiers. La copie ne retire jamais rien de %1.</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Choose where copies go</source>
        <translation>Choisir où vont les copies</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Déplacer…</translation>
    </message>
    <message>
        <source>Copy, check, then delete them from %1</source>
        <translation>Les copier, les vérifier, puis les supprimer de %1</translation>
    </message>
    <message>
        <source>Copy them; they stay on %1</source>
        <translation>Les copier ; elles restent sur %1</translation>
    </message>
    <message>
        <source>View Full Size</source>
        <translation>Voir en grand</translation>
    </message>
    <message>
        <source>Unpick</source>
        <translation>Retirer du choix</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Copy to “%1”</source>
        <translation>Copier vers « %1 »</translation>
    </message>
    <message>
        <source>Copy to Another Folder…</source>
        <translation>Copier vers un autre dossier…</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Convert HEIC photos to JPG (for Windows PCs)</source>
        <translation>Convertir les photos HEIC en JPG (pour les PC Windows)</translation>
    </message>
    <message>
        <source>Choose where to copy the photos and videos. New Folder makes a new one.</source>
        <translation>Choisissez où copier les photos et vidéos. Nouveau dossier en crée un.</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Side by side: no drive or folder picked yet</extracomment>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Trust This Computer?</source>
        <translation>Faire confiance à cet ordinateur ?</translation>
    </message>
    <message>
        <source>Your settings and data will be accessible from this computer.</source>
        <translation>Vos réglages et données seront accessibles depuis cet ordinateur.</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Se fier</translation>
    </message>
    <message>
        <source>Don&apos;t Trust</source>
        <translation>Ne pas se fier</translation>
    </message>
    <message>
        <source>Unlock your %1</source>
        <translation>Déverrouillez votre %1</translation>
    </message>
    <message>
        <source>Then tap Trust and enter your passcode. Your photos and videos show up here right away.</source>
        <translation>Touchez ensuite Se fier et saisissez votre code. Vos photos et vidéos s’affichent ici aussitôt.</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>En attente de %1…</translation>
    </message>
    <message>
        <source>Only needed the first time you connect it to this computer.</source>
        <translation>Nécessaire seulement la première fois que vous le connectez à cet ordinateur.</translation>
    </message>
    <message>
        <source>Check &amp; repair</source>
        <translation>Vérifier et réparer</translation>
    </message>
    <message>
        <source>The system checks the drive&apos;s %1 file system (it&apos;s unmounted for a moment). If it finds problems, it can repair them.</source>
        <translation>Le système vérifie le système de fichiers %1 du disque (il est démonté un instant). S’il trouve des problèmes, il peut les réparer.</translation>
    </message>
    <message>
        <source>Tarsel checks the drive&apos;s NTFS structure without changing anything (it&apos;s unmounted for a moment). If it finds problems, it can fix the common ones: a damaged journal, a mismatched copy of the file table, a broken backup boot sector.</source>
        <translation>Tarsel vérifie la structure NTFS du disque sans rien modifier (il est démonté un instant). S’il trouve des problèmes, il peut corriger les plus courants : un journal endommagé, une copie de la table des fichiers qui ne correspond pas, un secteur d’amorçage de secours abîmé.</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>Impossible de terminer</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Aucun problème trouvé</translation>
    </message>
    <message>
        <source>The file system on %1 is in order.</source>
        <translation>Le système de fichiers de %1 est en ordre.</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Problèmes trouvés</translation>
    </message>
    <message>
        <source>A repair can fix them. Nothing has been changed yet. If the drive holds files you can&apos;t replace, copy them off first.</source>
        <translation>Une réparation peut les corriger. Rien n’a encore été modifié. Si le disque contient des fichiers irremplaçables, copiez-les d’abord.</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Réparé</translation>
    </message>
    <message>
        <source>The system repaired the file system.</source>
        <translation>Le système a réparé le système de fichiers.</translation>
    </message>
    <message>
        <source>The problems are fixed. Windows will also run its own full check (chkdsk) the next time the drive is connected to a PC; Tarsel opens it normally meanwhile.</source>
        <translation>Les problèmes sont corrigés. Windows lancera aussi sa propre vérification complète (chkdsk) la prochaine fois que le disque sera branché à un PC ; Tarsel l’ouvre normalement d’ici là.</translation>
    </message>
    <message>
        <source>Windows is paused on this drive</source>
        <translation>Windows est en pause sur ce disque</translation>
    </message>
    <message>
        <source>Windows hibernated (Fast Startup) instead of shutting down, so nothing on the drive may be changed yet. Connect it to the PC, start Windows, then hold Shift while you click Shut Down. Tarsel can open it read-only meanwhile.</source>
        <translation>Windows s’est mis en veille prolongée (démarrage rapide) au lieu de s’éteindre : rien ne peut encore être modifié sur le disque. Branchez-le au PC, démarrez Windows, puis maintenez Maj en cliquant sur Arrêter. Tarsel peut l’ouvrir en lecture seule d’ici là.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Clean up Mac files</source>
        <translation>Nettoyer les fichiers Mac</translation>
    </message>
    <message>
        <source>macOS leaves hidden files on the drives it uses: a “._” file next to many of your files, a “.DS_Store” file in folders, and its search index and logs at the top of the drive. Windows PCs, TVs and car stereos show them as extra files. Tarsel finds them and removes only those. Your own files are never touched.</source>
        <translation>macOS laisse des fichiers cachés sur les disques qu’il utilise : un fichier « ._ » à côté de nombreux fichiers, un fichier « .DS_Store » dans les dossiers, ainsi que son index de recherche et ses journaux à la racine du disque. Les PC Windows, les téléviseurs et les autoradios les affichent comme des fichiers en trop. Tarsel les trouve et ne supprime qu’eux. Vos propres fichiers ne sont jamais touchés.</translation>
    </message>
    <message>
        <source>Looking through the drive…</source>
        <translation>Examen du disque…</translation>
    </message>
    <message>
        <source>%1 items checked</source>
        <translation>%1 éléments examinés</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Rien à nettoyer</translation>
    </message>
    <message>
        <source>There are no Mac files on %1.</source>
        <translation>Il n’y a aucun fichier Mac sur %1.</translation>
    </message>
    <message>
        <source>Found on %1</source>
        <translation>Trouvé sur %1</translation>
    </message>
    <message>
        <source>Empty this drive&apos;s Trash too</source>
        <translation>Vider aussi la corbeille de ce disque</translation>
    </message>
    <message>
        <source>“._” files</source>
        <translation>Fichiers « ._ »</translation>
    </message>
    <message>
        <source>“.DS_Store” files</source>
        <translation>Fichiers « .DS_Store »</translation>
    </message>
    <message>
        <source>macOS index and logs</source>
        <translation>Index et journaux de macOS</translation>
    </message>
    <message>
        <source>This drive&apos;s Trash</source>
        <translation>Corbeille de ce disque</translation>
    </message>
    <message>
        <source>1 hidden file that holds Mac-only details of your files</source>
        <translation>1 fichier caché qui contient des détails de vos fichiers propres au Mac</translation>
    </message>
    <message>
        <source>%1 hidden files that hold Mac-only details of your files</source>
        <translation>%1 fichiers cachés qui contiennent des détails de vos fichiers propres au Mac</translation>
    </message>
    <message>
        <source>1 file that remembers how a Mac showed a folder</source>
        <translation>1 fichier qui retient comment un Mac affichait un dossier</translation>
    </message>
    <message>
        <source>%1 files that remember how a Mac showed a folder</source>
        <translation>%1 fichiers qui retiennent comment un Mac affichait un dossier</translation>
    </message>
    <message>
        <source>1 folder where macOS keeps its search index and change log</source>
        <translation>1 dossier où macOS garde son index de recherche et son journal des modifications</translation>
    </message>
    <message>
        <source>%1 folders where macOS keeps its search index and change log</source>
        <translation>%1 dossiers où macOS garde son index de recherche et son journal des modifications</translation>
    </message>
    <message>
        <source>Files moved to the Trash from this drive. Tick to empty it too.</source>
        <translation>Fichiers placés dans la corbeille depuis ce disque. Cochez pour la vider aussi.</translation>
    </message>
    <message>
        <source>Mac-only details kept in “._” files, such as tags set on a Mac, are lost on this drive. The files themselves stay as they are.</source>
        <translation>Les détails propres au Mac gardés dans les fichiers « ._ », comme les tags posés sur un Mac, sont perdus sur ce disque. Les fichiers eux-mêmes restent tels quels.</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Place in the viewer: “3 of 120”</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Keep the drive connected until this finishes.</source>
        <translation>Gardez le disque branché jusqu’à la fin.</translation>
    </message>
    <message>
        <source>Partly cleaned up</source>
        <translation>Nettoyé en partie</translation>
    </message>
    <message>
        <source>Cleaned up</source>
        <translation>Nettoyé</translation>
    </message>
    <message>
        <source>Removed %1 items. %2 couldn&apos;t be removed: %3</source>
        <translation>%1 éléments supprimés. %2 n’ont pas pu être supprimés : %3</translation>
    </message>
    <message>
        <source>Removed 1 item (%1).</source>
        <translation>1 élément supprimé (%1).</translation>
    </message>
    <message>
        <source>Removed %1 items (%2).</source>
        <translation>%1 éléments supprimés (%2).</translation>
    </message>
    <message>
        <source>macOS adds its index and log folders back while the drive is connected to a Mac. Eject it now to take it to a Windows PC, TV or car.</source>
        <translation>macOS recrée ses dossiers d’index et de journaux tant que le disque est branché à un Mac. Éjectez-le maintenant pour l’emporter vers un PC Windows, un téléviseur ou la voiture.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Remove 1 item</source>
        <translation>Supprimer 1 élément</translation>
    </message>
    <message>
        <source>Remove %1 items</source>
        <translation>Supprimer %1 éléments</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>Analyser à nouveau</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Erase everything on this drive, including %1. This can&apos;t be undone.</source>
        <translation>Tout effacer sur ce disque, y compris %1. Impossible d’annuler.</translation>
    </message>
    <message>
        <source>Erase everything on “%1”. This can&apos;t be undone.</source>
        <translation>Tout effacer sur « %1 ». Impossible d’annuler.</translation>
    </message>
    <message>
        <source>Erase &amp; format</source>
        <translation>Effacer et formater</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Switch on the Tarsel File System first (Settings ▸ System) to format as NTFS.</source>
        <translation>Activez d’abord Tarsel File System (Réglages ▸ Système) pour formater en NTFS.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>The whole drive</source>
        <translation>Tout le disque</translation>
    </message>
    <message>
        <source>Only “%1”</source>
        <translation>Seulement « %1 »</translation>
    </message>
    <message>
        <source>Formatted as %1</source>
        <translation>Formaté en %1</translation>
    </message>
    <message>
        <source>“%1” is empty and ready to use.</source>
        <translation>« %1 » est vide et prêt à l’emploi.</translation>
    </message>
    <message>
        <source>Erase drive</source>
        <translation>Effacer le disque</translation>
    </message>
    <message>
        <source>Erase volume</source>
        <translation>Effacer le volume</translation>
    </message>
    <message>
        <source>Allow Tarsel&apos;s background helper, and checks and formats won&apos;t ask for your password again.</source>
        <translation>Autorisez l’assistant en arrière-plan de Tarsel et les vérifications et formatages ne demanderont plus votre mot de passe.</translation>
    </message>
    <message>
        <source>To skip the password next time, turn on Tarsel&apos;s background helper. It asks for your password once.</source>
        <translation>Pour éviter le mot de passe la prochaine fois, activez l’assistant en arrière-plan de Tarsel. Il demande votre mot de passe une fois.</translation>
    </message>
    <message>
        <source>Turn On Helper</source>
        <translation>Activer l’assistant</translation>
    </message>
    <message>
        <source>Write</source>
        <comment>Speed test result</comment>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Read (existing files)</source>
        <comment>Speed test result</comment>
        <translation>Lecture (fichiers existants)</translation>
    </message>
    <message>
        <source>Read</source>
        <comment>Speed test result</comment>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Test de vitesse</translation>
    </message>
    <message>
        <source>Tarsel writes a test file of up to 1 GB to the drive, reads it back and deletes it. Nothing else on the drive is touched. It takes up to half a minute.</source>
        <translation>Tarsel écrit un fichier de test de 1 Go au plus sur le disque, le relit et le supprime. Rien d’autre n’est touché sur le disque. Cela prend jusqu’à une demi-minute.</translation>
    </message>
    <message>
        <source>This drive is read-only, so Tarsel measures how fast it reads, using files already on it. Nothing is changed.</source>
        <translation>Ce disque est en lecture seule : Tarsel mesure donc sa vitesse de lecture avec des fichiers déjà présents. Rien n’est modifié.</translation>
    </message>
    <message>
        <source>Writing</source>
        <comment>Speed test in progress</comment>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Reading</source>
        <comment>Speed test in progress</comment>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Keep the drive connected until the test finishes.</source>
        <translation>Gardez le disque branché jusqu’à la fin du test.</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Tester à nouveau</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>À surveiller</translation>
    </message>
    <message>
        <source>Drag to make one side wider. Double-click for two equal sides.</source>
        <extracomment>Side by side: tooltip on the line between the two sides</extracomment>
        <translation>Faites glisser pour élargir un côté. Double-cliquez pour deux côtés égaux.</translation>
    </message>
    <message>
        <source>Drag this bar onto the other side to swap the two sides.</source>
        <extracomment>Side by side: tooltip on the bar at the top of each side</extracomment>
        <translation>Faites glisser cette barre sur l’autre côté pour échanger les deux côtés.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button: go back to the previous folder</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Enclosing folder (Ctrl+Up)</source>
        <translation>Dossier parent (Ctrl+Haut)</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Button: resume the copy</comment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Button: pause the copy</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>Button: stop the copy</comment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button: close the finished copy&apos;s row</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Install Anyway</source>
        <translation>Installer quand même</translation>
    </message>
    <message>
        <source>%1 is read-only for a moment</source>
        <translation>%1 est en lecture seule pour un moment</translation>
    </message>
    <message>
        <source>Tarsel is finishing its update. Drives switch back to read and write within 2 minutes; then copy again.</source>
        <translation>Tarsel termine sa mise à jour. Les disques repassent en lecture et écriture dans 2 minutes ; copiez ensuite à nouveau.</translation>
    </message>
    <message>
        <source>%1 is read-only until you restart</source>
        <translation>%1 est en lecture seule jusqu’au redémarrage</translation>
    </message>
    <message>
        <source>Tarsel was updated, and the system uses the new version after a restart. Restart your computer, then copy again.</source>
        <translation>Tarsel a été mis à jour et le système utilise la nouvelle version après un redémarrage. Redémarrez votre ordinateur, puis copiez à nouveau.</translation>
    </message>
    <message>
        <source>Finish setting up Tarsel, then copy again.</source>
        <translation>Terminez la configuration de Tarsel, puis copiez à nouveau.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write, then copy again.</source>
        <translation>Activez Lecture et écriture, puis copiez à nouveau.</translation>
    </message>
    <message>
        <source>Finish Setup</source>
        <translation>Terminer la configuration</translation>
    </message>
    <message>
        <source>This drive is read-only</source>
        <translation>Ce disque est en lecture seule</translation>
    </message>
    <message>
        <source>Files can&apos;t be copied to it.</source>
        <translation>Impossible d’y copier des fichiers.</translation>
    </message>
    <message>
        <source>A drive is in use.</source>
        <translation>Un disque est utilisé.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source> · Connected by USB</source>
        <translation> · Connecté en USB</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Choisissez un dossier</translation>
    </message>
    <message>
        <source>“%1” is read-only</source>
        <translation>« %1 » est en lecture seule</translation>
    </message>
    <message>
        <source>Open a folder you can write to on the right.</source>
        <translation>Ouvrez à droite un dossier dans lequel vous pouvez écrire.</translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Date inconnue</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>%1 · on %2</source>
        <comment>A folder on a drive: “Holiday · on USB DRIVE”</comment>
        <translation>%1 · sur %2</translation>
    </message>
    <message>
        <source>1 photo or video</source>
        <translation>1 photo ou vidéo</translation>
    </message>
    <message>
        <source>Pick photos and videos to copy</source>
        <translation>Choisissez des photos et vidéos à copier</translation>
    </message>
    <message>
        <source>%1 picked · %2</source>
        <translation>%1 choisies · %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>Copier %1 vers %2</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>Copier vers %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Move %1 to “%2”?</source>
        <translation>Déplacer %1 vers « %2 » ?</translation>
    </message>
    <message>
        <source>Tarsel copies them, checks each copy, then deletes them from %1. Anything that&apos;s already there, or whose copy can&apos;t be checked, stays on %1.</source>
        <translation>Tarsel les copie, vérifie chaque copie, puis les supprime de %1. Ce qui s’y trouve déjà, ou dont la copie ne peut pas être vérifiée, reste sur %1.</translation>
    </message>
    <message>
        <source>For Windows and exFAT drives</source>
        <translation>Pour les disques Windows et exFAT</translation>
    </message>
    <message>
        <source>Mount the drive first</source>
        <translation>Montez d’abord le disque</translation>
    </message>
    <message>
        <source>Hidden ._ and .DS_Store files</source>
        <translation>Fichiers cachés ._ et .DS_Store</translation>
    </message>
    <message>
        <source>Needs Read &amp; Write</source>
        <translation>Nécessite Lecture et écriture</translation>
    </message>
    <message>
        <source>How fast it reads and writes</source>
        <translation>Sa vitesse de lecture et d’écriture</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>Santé du disque</translation>
    </message>
    <message>
        <source>What the drive says about itself</source>
        <translation>Ce que le disque dit de lui-même</translation>
    </message>
    <message>
        <source>Find and fix file-system errors</source>
        <translation>Trouver et corriger les erreurs du système de fichiers</translation>
    </message>
    <message>
        <source>NTFS, exFAT and FAT32</source>
        <translation>NTFS, exFAT et FAT32</translation>
    </message>
    <message>
        <source>%1 Measured with %2 of data.</source>
        <comment>%1 is a film sentence</comment>
        <translation>%1 Mesuré avec %2 de données.</translation>
    </message>
    <message>
        <source>%1 Measured with %2 of data; the test file is deleted.</source>
        <comment>%1 is a film sentence</comment>
        <translation>%1 Mesuré avec %2 de données ; le fichier de test est supprimé.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>There aren&apos;t enough files on this drive to measure its read speed (at least 32 MB is needed).</source>
        <translation>Ce disque n’a pas assez de fichiers pour mesurer sa vitesse de lecture (il faut au moins 32 Mo).</translation>
    </message>
    <message>
        <source>Not enough memory for the speed test.</source>
        <translation>Pas assez de mémoire pour le test de vitesse.</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t create a test file on this drive (%1).</source>
        <translation>Tarsel n’a pas pu créer de fichier de test sur ce disque (%1).</translation>
    </message>
    <message>
        <source>Writing the test file failed (%1).</source>
        <translation>L’écriture du fichier de test a échoué (%1).</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t open its test file again (%1).</source>
        <translation>Tarsel n’a pas pu rouvrir son fichier de test (%1).</translation>
    </message>
    <message>
        <source>Reading the test file failed (%1).</source>
        <translation>La lecture du fichier de test a échoué (%1).</translation>
    </message>
    <message>
        <source>The system hasn&apos;t registered Tarsel yet. Move Tarsel to %1 and open it again.</source>
        <translation>Le système n’a pas encore enregistré Tarsel. Déplacez Tarsel dans %1 et ouvrez-le à nouveau.</translation>
    </message>
    <message>
        <source>Allowed · v%1</source>
        <translation>Autorisé · v%1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 et %3</translation>
    </message>
    <message>
        <source>%1, %2 and %3 more</source>
        <translation>%1, %2 et %3 autres</translation>
    </message>
    <message>
        <source>“%1” is in use.</source>
        <translation>« %1 » est utilisé.</translation>
    </message>
    <message>
        <source>“%1” is in use by %2.</source>
        <translation>« %1 » est utilisé par %2.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Fermez les fichiers et les fenêtres du gestionnaire de fichiers ouverts sur %1, puis éjectez à nouveau. Forcer l’éjection l’éjecte quand même ; les modifications non enregistrées de ces fichiers peuvent être perdues.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Fermez les fichiers de %1 dans %2 (ou quittez-la), puis éjectez à nouveau. Forcer l’éjection l’éjecte quand même ; les modifications non enregistrées de ces fichiers peuvent être perdues.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Fermez les fichiers de %1 dans %2 (ou quittez-les), puis éjectez à nouveau. Forcer l’éjection l’éjecte quand même ; les modifications non enregistrées de ces fichiers peuvent être perdues.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Fermez les fichiers et les fenêtres du gestionnaire de fichiers ouverts sur %1, puis réessayez. Forcer le bascule quand même ; les modifications non enregistrées de ces fichiers peuvent être perdues.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Fermez les fichiers de %1 dans %2 (ou quittez-la), puis réessayez. Forcer le bascule quand même ; les modifications non enregistrées de ces fichiers peuvent être perdues.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Fermez les fichiers de %1 dans %2 (ou quittez-les), puis réessayez. Forcer le bascule quand même ; les modifications non enregistrées de ces fichiers peuvent être perdues.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Fermez les fichiers et les fenêtres du gestionnaire de fichiers ouverts sur %1, puis cliquez sur Réessayer. Tarsel range les disques avant de se mettre à jour, rien n’est donc coupé.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Fermez les fichiers de %1 dans %2 (ou quittez-la), puis cliquez sur Réessayer. Tarsel range les disques avant de se mettre à jour, rien n’est donc coupé.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Fermez les fichiers de %1 dans %2 (ou quittez-les), puis cliquez sur Réessayer. Tarsel range les disques avant de se mettre à jour, rien n’est donc coupé.</translation>
    </message>
    <message>
        <source>Tarsel is still copying files to %1.</source>
        <translation>Tarsel copie encore des fichiers sur %1.</translation>
    </message>
    <message>
        <source>%1 is in use.</source>
        <translation>%1 est utilisé.</translation>
    </message>
    <message>
        <source>Tarsel&apos;s helper stopped. Try again; if it keeps stopping, turn it on again in Setup.</source>
        <translation>L’assistant de Tarsel s’est arrêté. Réessayez ; s’il s’arrête encore, réactivez-le dans la configuration.</translation>
    </message>
    <message>
        <source>The Tarsel helper didn&apos;t respond in time.</source>
        <translation>L’assistant de Tarsel n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The Tarsel helper sent an empty response.</source>
        <translation>L’assistant de Tarsel a envoyé une réponse vide.</translation>
    </message>
    <message>
        <source>The helper is out of date (protocol %1). It will update after it restarts.</source>
        <translation>L’assistant n’est pas à jour (protocole %1). Il se mettra à jour après son redémarrage.</translation>
    </message>
    <message>
        <source>Windows PCs, and computers with Tarsel. Best for Windows drives.</source>
        <translation>PC Windows et ordinateurs avec Tarsel. Idéal pour les disques Windows.</translation>
    </message>
    <message>
        <source>Linux and Windows without extra software, most TVs and cameras.</source>
        <translation>Linux et Windows sans logiciel supplémentaire, la plupart des téléviseurs et appareils photo.</translation>
    </message>
    <message>
        <source>The oldest devices. Files can&apos;t be larger than 4 GB.</source>
        <translation>Les appareils les plus anciens. Les fichiers ne peuvent pas dépasser 4 Go.</translation>
    </message>
    <message>
        <source>Macs only (macOS 10.13 or later).</source>
        <translation>Mac uniquement (macOS 10.13 ou ultérieur).</translation>
    </message>
    <message>
        <source>Older Macs and Time Machine on older macOS.</source>
        <translation>Anciens Mac et Time Machine sous d’anciennes versions de macOS.</translation>
    </message>
    <message>
        <source>Repairing…</source>
        <translation>Réparation…</translation>
    </message>
    <message>
        <source>Unmounting…</source>
        <translation>Démontage…</translation>
    </message>
    <message>
        <source>Mounting again…</source>
        <translation>Nouveau montage…</translation>
    </message>
    <message>
        <source>Checking the drive…</source>
        <translation>Vérification du disque…</translation>
    </message>
    <message>
        <source>Tarsel only erases external drives.</source>
        <translation>Tarsel n’efface que les disques externes.</translation>
    </message>
    <message>
        <source>Erasing…</source>
        <translation>Effacement…</translation>
    </message>
    <message>
        <source>The drive was erased, but Tarsel couldn&apos;t find its new partition. Erase it again.</source>
        <translation>Le disque a été effacé, mais Tarsel n’a pas trouvé sa nouvelle partition. Effacez-le à nouveau.</translation>
    </message>
    <message>
        <source>Writing NTFS…</source>
        <translation>Écriture de NTFS…</translation>
    </message>
    <message>
        <source>The drive was erased, but NTFS wasn&apos;t written because the password request was closed. Run Erase &amp; format again to finish.</source>
        <translation>Le disque a été effacé, mais NTFS n’a pas été écrit car la demande de mot de passe a été fermée. Relancez Effacer et formater pour terminer.</translation>
    </message>
    <message>
        <source>The drive was erased, but NTFS wasn&apos;t written: the system didn&apos;t let Tarsel open it. Run Erase &amp; format again to finish.</source>
        <translation>Le disque a été effacé, mais NTFS n’a pas été écrit : le système n’a pas laissé Tarsel l’ouvrir. Relancez Effacer et formater pour terminer.</translation>
    </message>
    <message>
        <source>The drive was erased, but Tarsel couldn&apos;t write NTFS to it. Run Erase &amp; format again to finish.</source>
        <translation>Le disque a été effacé, mais Tarsel n’a pas pu y écrire NTFS. Relancez Effacer et formater pour terminer.</translation>
    </message>
    <message>
        <source>Mounting…</source>
        <translation>Montage…</translation>
    </message>
    <message>
        <source>%1 GB/s</source>
        <comment>Drive speed</comment>
        <translation>%1 Go/s</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <comment>Drive speed</comment>
        <translation>%1 Mo/s</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>Thunderbolt or NVMe class: about as fast as external storage gets.</source>
        <translation>Classe Thunderbolt ou NVMe : aussi rapide que le stockage externe peut l’être.</translation>
    </message>
    <message>
        <source>External SSD class: fast for photos, video and big copies.</source>
        <translation>Classe SSD externe : rapide pour les photos, la vidéo et les grosses copies.</translation>
    </message>
    <message>
        <source>USB 3 class: typical of hard drives and good flash drives.</source>
        <translation>Classe USB 3 : typique des disques durs et des bonnes clés.</translation>
    </message>
    <message>
        <source>USB 2 or slow flash class. If the drive should be faster, try another cable or port.</source>
        <translation>Classe USB 2 ou clé lente. Si le disque devrait être plus rapide, essayez un autre câble ou port.</translation>
    </message>
    <message>
        <source>Very slow. Try another cable or port; a drive this slow may be wearing out.</source>
        <translation>Très lent. Essayez un autre câble ou port ; un disque aussi lent s’use peut-être.</translation>
    </message>
    <message>
        <source>A 4 GB film copies to this drive in about %1 and from it in about %2.</source>
        <translation>Un film de 4 Go se copie vers ce disque en %1 environ et depuis ce disque en %2 environ.</translation>
    </message>
    <message>
        <source>A 4 GB film copies to this drive in about %1.</source>
        <translation>Un film de 4 Go se copie vers ce disque en %1 environ.</translation>
    </message>
    <message>
        <source>A 4 GB film copies from this drive in about %1.</source>
        <translation>Un film de 4 Go se copie depuis ce disque en %1 environ.</translation>
    </message>
    <message>
        <source>Can&apos;t open the destination</source>
        <translation>Impossible d’ouvrir la destination</translation>
    </message>
    <message>
        <source>%1 isn&apos;t available any more.</source>
        <translation>%1 n’est plus disponible.</translation>
    </message>
    <message>
        <source>Can&apos;t copy a folder into itself</source>
        <translation>Impossible de copier un dossier dans lui-même</translation>
    </message>
    <message>
        <source>%1 can&apos;t go inside itself.</source>
        <translation>%1 ne peut pas aller dans lui-même.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>%1 items with the same names already exist in %2.</source>
        <translation>%1 éléments portant les mêmes noms existent déjà dans %2.</translation>
    </message>
    <message>
        <source>You chose more than one item named %1.</source>
        <translation>Vous avez choisi plusieurs éléments nommés %1.</translation>
    </message>
    <message>
        <source>An item named %1 already exists in %2.</source>
        <translation>Un élément nommé %1 existe déjà dans %2.</translation>
    </message>
    <message>
        <source>Items you chose share a name, so one can&apos;t replace another.</source>
        <translation>Des éléments choisis portent le même nom : l’un ne peut pas en remplacer un autre.</translation>
    </message>
    <message>
        <source>Replacing %1 would delete what you&apos;re moving.</source>
        <translation>Remplacer %1 supprimerait ce que vous déplacez.</translation>
    </message>
    <message>
        <source>Replacing %1 would delete what you&apos;re copying.</source>
        <translation>Remplacer %1 supprimerait ce que vous copiez.</translation>
    </message>
    <message>
        <source>Replace it, keep both, or skip it?</source>
        <translation>Le remplacer, garder les deux ou l’ignorer ?</translation>
    </message>
    <message>
        <source>%1 Keep both, or skip it?</source>
        <translation>%1 Garder les deux ou l’ignorer ?</translation>
    </message>
    <message>
        <source>%1. Replace them, keep both, or skip them?</source>
        <translation>%1. Les remplacer, garder les deux ou les ignorer ?</translation>
    </message>
    <message>
        <source>%1. %2 Keep both, or skip them?</source>
        <translation>%1. %2 Garder les deux ou les ignorer ?</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Some items couldn&apos;t be moved</source>
        <translation>Certains éléments n’ont pas pu être déplacés</translation>
    </message>
    <message>
        <source>%1 is too big for %2</source>
        <translation>%1 est trop gros pour %2</translation>
    </message>
    <message>
        <source>%1 files are too big for %2</source>
        <translation>%1 fichiers sont trop gros pour %2</translation>
    </message>
    <message>
        <source>%1 is formatted as FAT32, which can&apos;t hold files of 4 GB or more. To copy them, the drive would need to be exFAT (a disk utility can erase it as exFAT, which deletes what&apos;s on it).</source>
        <translation>%1 est formaté en FAT32, qui ne peut pas contenir de fichiers de 4 Go ou plus. Pour les copier, le disque devrait être en exFAT (un utilitaire de disque peut l’effacer en exFAT, ce qui supprime son contenu).</translation>
    </message>
    <message>
        <source>Copy the Rest</source>
        <translation>Copier le reste</translation>
    </message>
    <message>
        <source>1 file over 4 GB was skipped</source>
        <translation>1 fichier de plus de 4 Go a été ignoré</translation>
    </message>
    <message>
        <source>%1 files over 4 GB were skipped</source>
        <translation>%1 fichiers de plus de 4 Go ont été ignorés</translation>
    </message>
    <message>
        <source>Not enough space on %1</source>
        <translation>Pas assez d’espace sur %1</translation>
    </message>
    <message>
        <source>This needs %1, and %2 has %3 free. Free up some space, or copy fewer items.</source>
        <translation>Il faut %1 et %2 a %3 libres. Libérez de l’espace ou copiez moins d’éléments.</translation>
    </message>
    <message>
        <source>1 original was kept, as some files in it weren&apos;t copied</source>
        <translation>1 original a été conservé, car certains de ses fichiers n’ont pas été copiés</translation>
    </message>
    <message>
        <source>%1 originals were kept, as some files in them weren&apos;t copied</source>
        <translation>%1 originaux ont été conservés, car certains de leurs fichiers n’ont pas été copiés</translation>
    </message>
    <message>
        <source>1 original couldn&apos;t be removed</source>
        <translation>1 original n’a pas pu être supprimé</translation>
    </message>
    <message>
        <source>%1 originals couldn&apos;t be removed</source>
        <translation>%1 originaux n’ont pas pu être supprimés</translation>
    </message>
    <message>
        <source>%1 was unplugged</source>
        <translation>%1 a été débranché</translation>
    </message>
    <message>
        <source>Always eject a drive before unplugging it. %1 had been copied. Plug it back in and copy again, choosing Skip for the items that already arrived.</source>
        <translation>Éjectez toujours un disque avant de le débrancher. %1 avaient été copiés. Rebranchez-le et copiez à nouveau en choisissant Ignorer pour les éléments déjà arrivés.</translation>
    </message>
    <message>
        <source>The folder that was only partly copied is now called %1; delete it once the copy is done.</source>
        <translation>Le dossier copié en partie s’appelle maintenant %1 ; supprimez-le une fois la copie terminée.</translation>
    </message>
    <message>
        <source>%1 was only partly copied: delete it before copying again.</source>
        <translation>%1 n’a été copié qu’en partie : supprimez-le avant de copier à nouveau.</translation>
    </message>
    <message>
        <source>%1 was unplugged during the copy</source>
        <translation>%1 a été débranché pendant la copie</translation>
    </message>
    <message>
        <source>The originals are still where they were.</source>
        <translation>Les originaux sont toujours à leur place.</translation>
    </message>
    <message>
        <source>An item couldn&apos;t be replaced</source>
        <translation>Un élément n’a pas pu être remplacé</translation>
    </message>
    <message>
        <source>%1 items couldn&apos;t be replaced</source>
        <translation>%1 éléments n’ont pas pu être remplacés</translation>
    </message>
    <message>
        <source>A copy didn&apos;t match its original</source>
        <translation>Une copie ne correspondait pas à son original</translation>
    </message>
    <message>
        <source>A copy couldn&apos;t be checked</source>
        <translation>Une copie n’a pas pu être vérifiée</translation>
    </message>
    <message>
        <source>Tarsel read %1 back from %2 and it wasn&apos;t the same as the original, so the copy was deleted. This usually means a loose cable or a failing drive, or the original was changing while it was copied.</source>
        <translation>Tarsel a relu %1 depuis %2 et il différait de l’original ; la copie a donc été supprimée. Cela vient souvent d’un câble mal branché, d’un disque défaillant ou d’un original modifié pendant la copie.</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t read %1 back to check it: %2 The copy was deleted, as it couldn&apos;t be confirmed.</source>
        <translation>Tarsel n’a pas pu relire %1 pour le vérifier : %2 La copie a été supprimée, car elle n’a pas pu être confirmée.</translation>
    </message>
    <message>
        <source>The folder it was in is now called %1, with the files that did match.</source>
        <translation>Le dossier où il se trouvait s’appelle maintenant %1, avec les fichiers conformes.</translation>
    </message>
    <message>
        <source>1 item before it was copied and checked.</source>
        <translation>1 élément qui le précédait a été copié et vérifié.</translation>
    </message>
    <message>
        <source>%1 items before it were copied and checked.</source>
        <translation>%1 éléments qui le précédaient ont été copiés et vérifiés.</translation>
    </message>
    <message>
        <source>Nothing that didn&apos;t match was moved: its original is still where it was.</source>
        <translation>Rien de non conforme n’a été déplacé : son original est toujours à sa place.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make a new folder</source>
        <translation>Impossible de créer un nouveau dossier</translation>
    </message>
    <message>
        <source>Couldn&apos;t rename “%1”</source>
        <translation>Impossible de renommer « %1 »</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>Move to Trash   Ctrl+Backspace</source>
        <translation>Placer dans la corbeille   Ctrl+Retour arrière</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Enclosing Folder   Ctrl+Up</source>
        <translation>Dossier parent   Ctrl+Haut</translation>
    </message>
    <message>
        <source>as List</source>
        <translation>par liste</translation>
    </message>
    <message>
        <source>as Icons</source>
        <translation>par icônes</translation>
    </message>
    <message>
        <source>Hide Side by Side</source>
        <translation>Masquer côte à côte</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>Show or Hide Hidden Files</source>
        <translation>Afficher ou masquer les fichiers cachés</translation>
    </message>
    <message>
        <source>Delete %1 right away?</source>
        <translation>Supprimer %1 tout de suite ?</translation>
    </message>
    <message>
        <source>Delete these %1 items right away?</source>
        <translation>Supprimer ces %1 éléments tout de suite ?</translation>
    </message>
    <message>
        <source>You can&apos;t undo this.</source>
        <translation>Impossible d’annuler.</translation>
    </message>
    <message>
        <source>Some items couldn&apos;t be deleted</source>
        <translation>Certains éléments n’ont pas pu être supprimés</translation>
    </message>
    <message>
        <source>A name can&apos;t contain “/” or start with a dot.</source>
        <translation>Un nom ne peut pas contenir « / » ni commencer par un point.</translation>
    </message>
    <message>
        <source>%1 is already taken. Please choose a different name.</source>
        <translation>%1 est déjà pris. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Can&apos;t compress items from different folders</source>
        <translation>Impossible de compresser des éléments de dossiers différents</translation>
    </message>
    <message>
        <source>Choose items that are all in the same folder, then try again.</source>
        <translation>Choisissez des éléments qui sont tous dans le même dossier, puis réessayez.</translation>
    </message>
    <message>
        <source>Couldn&apos;t compress the items</source>
        <translation>Impossible de compresser les éléments</translation>
    </message>
    <message>
        <source>Always eject a drive before unplugging it. Plug it back in and try again.</source>
        <translation>Éjectez toujours un disque avant de le débrancher. Rebranchez-le et réessayez.</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>%1 copié vers %2</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>Copie de %1 vers %2</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>%1 déplacé vers %2</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>Déplacement de %1 vers %2</translation>
    </message>
    <message>
        <source>Imported %1 to %2</source>
        <translation>%1 importé vers %2</translation>
    </message>
    <message>
        <source>Importing %1 to %2</source>
        <translation>Importation de %1 vers %2</translation>
    </message>
    <message>
        <source>Compressed %1</source>
        <translation>%1 compressé</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Compression de %1</translation>
    </message>
    <message>
        <source>Getting ready…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>transfer.status.done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1 · done</source>
        <translation>%1 · terminé</translation>
    </message>
    <message>
        <source>every file checked</source>
        <translation>chaque fichier vérifié</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>Checking · %1 of %2</source>
        <translation>Vérification · %1 sur %2</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>En pause · %1</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy “%1”: %2</source>
        <translation>Impossible de copier « %1 » : %2</translation>
    </message>
    <message>
        <source>“%1” didn&apos;t match the original after copying, so the copy was deleted.</source>
        <translation>« %1 » ne correspondait pas à l’original après la copie ; la copie a donc été supprimée.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check “%1”: %2</source>
        <translation>Impossible de vérifier « %1 » : %2</translation>
    </message>
    <message>
        <source>“%1” already exists there.</source>
        <translation>« %1 » existe déjà à cet endroit.</translation>
    </message>
    <message>
        <source>Tarsel isn&apos;t allowed to change this item.</source>
        <translation>Tarsel n’a pas le droit de modifier cet élément.</translation>
    </message>
    <message>
        <source>The item isn&apos;t there any more.</source>
        <translation>L’élément n’existe plus.</translation>
    </message>
    <message>
        <source>The drive stopped responding. Was it unplugged?</source>
        <translation>Le disque ne répond plus. A-t-il été débranché ?</translation>
    </message>
    <message>
        <source>An item with that name already exists.</source>
        <translation>Un élément portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>The name has characters this drive can&apos;t store (\ / : * ? &quot; &lt; &gt; |).</source>
        <translation>Le nom contient des caractères que ce disque ne peut pas stocker (\ / : * ? &quot; &lt; &gt; |).</translation>
    </message>
    <message>
        <source>The file is too big for this drive&apos;s format (FAT32 can&apos;t hold files of 4 GB or more).</source>
        <translation>Le fichier est trop gros pour le format de ce disque (FAT32 ne peut pas contenir de fichiers de 4 Go ou plus).</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The drive is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The name is too long for this drive.</source>
        <translation>Le nom est trop long pour ce disque.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <source>The new copy is called “%1”.</source>
        <translation>La nouvelle copie s’appelle « %1 ».</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calcul…</translation>
    </message>
    <message>
        <source>%1 (some items couldn&apos;t be read)</source>
        <translation>%1 (certains éléments n’ont pas pu être lus)</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>%1 sur %2 sélectionnés</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%1 libres sur %2</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 octets)</translation>
    </message>
    <message>
        <source>the other side is read-only</source>
        <translation>l’autre côté est en lecture seule</translation>
    </message>
    <message>
        <source>Copy %1 to the other side</source>
        <translation>Copier %1 de l’autre côté</translation>
    </message>
    <message>
        <source>Copy to the other side</source>
        <translation>Copier de l’autre côté</translation>
    </message>
    <message>
        <source>The connection to %1 closed. Unplug it and plug it in again.</source>
        <translation>La connexion à %1 a été fermée. Débranchez-le et rebranchez-le.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>A folder on a drive</comment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t there any more</source>
        <translation>« %1 » n’existe plus</translation>
    </message>
    <message>
        <source>Choose another folder and try again.</source>
        <translation>Choisissez un autre dossier et réessayez.</translation>
    </message>
    <message>
        <source>Photos can&apos;t be copied to it.</source>
        <translation>Impossible d’y copier des photos.</translation>
    </message>
    <message>
        <source>“%1” is over 4 GB, too big for FAT32</source>
        <translation>« %1 » dépasse 4 Go, trop gros pour FAT32</translation>
    </message>
    <message>
        <source>Not enough space on %1: this needs %2, and there&apos;s %3 free.</source>
        <translation>Pas assez d’espace sur %1 : il faut %2 et il reste %3.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to “%1”: %2</source>
        <translation>Impossible de copier vers « %1 » : %2</translation>
    </message>
    <message>
        <source>“%1”: it couldn&apos;t be saved in “%2”</source>
        <translation>« %1 » : impossible de l’enregistrer dans « %2 »</translation>
    </message>
    <message>
        <source>1 was already there</source>
        <comment>One photo or video was already in the folder</comment>
        <translation>1 s’y trouvait déjà</translation>
    </message>
    <message>
        <source>%1 were already there</source>
        <comment>Photos and videos already in the folder</comment>
        <translation>%1 s’y trouvaient déjà</translation>
    </message>
    <message>
        <source>%1 stayed on %2</source>
        <comment>Photos left on the phone: “3 stayed on iPhone”</comment>
        <translation>%1 sont restés sur %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy %1.</source>
        <translation>Impossible de copier %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy %1 and %2 more.</source>
        <translation>Impossible de copier %1 et %2 autres.</translation>
    </message>
    <message>
        <source>Copied %1 of %2. %3</source>
        <translation>%1 sur %2 copiés. %3</translation>
    </message>
    <message>
        <source>%1 was disconnected. %2 of %3 were copied.</source>
        <translation>%1 a été déconnecté. %2 sur %3 ont été copiés.</translation>
    </message>
    <message>
        <source>The system didn&apos;t accept the change. You can set it in your desktop&apos;s startup applications.</source>
        <translation>Le système n’a pas accepté la modification. Vous pouvez la faire dans les applications au démarrage de votre bureau.</translation>
    </message>
    <message>
        <source>The system didn&apos;t keep Tarsel as a login item. Add it in your desktop&apos;s startup applications.</source>
        <translation>Le système n’a pas gardé Tarsel comme élément de démarrage. Ajoutez-le dans les applications au démarrage de votre bureau.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Besoin d’aide ?</translation>
    </message>
    <message>
        <source>Open the setup guide on %1</source>
        <translation>Ouvrir le guide d’installation sur %1</translation>
    </message>
    <message>
        <source>View as list (Ctrl+1)</source>
        <translation>Afficher en liste (Ctrl+1)</translation>
    </message>
    <message>
        <source>View as icons (Ctrl+2)</source>
        <translation>Afficher en icônes (Ctrl+2)</translation>
    </message>
    <message>
        <source>Side by side: two folders next to each other, to copy between them (%1)</source>
        <translation>Côte à côte : deux dossiers l’un à côté de l’autre, pour copier de l’un à l’autre (%1)</translation>
    </message>
    <message>
        <source>Just the photos and videos</source>
        <translation>Uniquement les photos et vidéos</translation>
    </message>
    <message>
        <source>Side by side: a folder next to the phone, to drag photos into (%1)</source>
        <translation>Côte à côte : un dossier à côté du téléphone, pour y glisser des photos (%1)</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Rechercher dans %1</translation>
    </message>
    <message>
        <source>Search this folder; press Return to search the whole drive</source>
        <translation>Rechercher dans ce dossier ; appuyez sur Entrée pour rechercher dans tout le disque</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Copy what&apos;s picked on one side into the folder open on the other. Dragging across copies too; hold Shift while dragging to move instead.</source>
        <translation>Copie la sélection d’un côté dans le dossier ouvert de l’autre. Glisser d’un côté à l’autre copie aussi ; maintenez Maj en glissant pour déplacer.</translation>
    </message>
    <message>
        <source>Paste the copied files here (Ctrl+V)</source>
        <translation>Coller ici les fichiers copiés (Ctrl+V)</translation>
    </message>
    <message>
        <source>Close side by side (%1)</source>
        <translation>Fermer le côte à côte (%1)</translation>
    </message>
    <message>
        <source>Couldn&apos;t open “%1”.</source>
        <translation>Impossible d’ouvrir « %1 ».</translation>
    </message>
    <message>
        <source>Previous (←)</source>
        <translation>Précédent (←)</translation>
    </message>
    <message>
        <source>Next (→)</source>
        <translation>Suivant (→)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Open in its app</source>
        <translation>Ouvrir dans son app</translation>
    </message>
    <message>
        <source>Close (Space or Esc)</source>
        <translation>Fermer (Espace ou Échap)</translation>
    </message>
    <message>
        <source>Model</source>
        <comment>A drive&apos;s model name</comment>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Asking the drive…</source>
        <translation>Interrogation du disque…</translation>
    </message>
    <message>
        <source>Verified</source>
        <comment>SMART status of a drive</comment>
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>Failing</source>
        <comment>SMART status of a drive</comment>
        <translation>Défaillant</translation>
    </message>
    <message>
        <source>the drive raised a critical warning</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>le disque a émis un avertissement critique</translation>
    </message>
    <message>
        <source>the system reports its self-check as failing</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>le système signale l&apos;échec de son autodiagnostic</translation>
    </message>
    <message>
        <source>it&apos;s running hot (%1 °C)</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>il chauffe (%1 °C)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>it has used up its rated life</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>il a épuisé sa durée de vie prévue</translation>
    </message>
    <message>
        <source>most of its rated life is used</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>la majeure partie de sa durée de vie prévue est écoulée</translation>
    </message>
    <message>
        <source>Life left</source>
        <translation>Durée de vie restante</translation>
    </message>
    <message>
        <source>it&apos;s running out of spare blocks</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>il manque de blocs de réserve</translation>
    </message>
    <message>
        <source>Spare blocks</source>
        <translation>Blocs de réserve</translation>
    </message>
    <message>
        <source>it has recorded %1 data errors</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>il a enregistré %1 erreurs de données</translation>
    </message>
    <message>
        <source>Data errors</source>
        <translation>Erreurs de données</translation>
    </message>
    <message>
        <source>Data written</source>
        <translation>Données écrites</translation>
    </message>
    <message>
        <source>Powered on</source>
        <translation>Temps de fonctionnement</translation>
    </message>
    <message>
        <source>Unsafe shutdowns</source>
        <translation>Arrêts brutaux</translation>
    </message>
    <message>
        <source>SMART status</source>
        <translation>État SMART</translation>
    </message>
    <message>
        <source>This drive needs attention</source>
        <translation>Ce disque demande votre attention</translation>
    </message>
    <message>
        <source>The drive reports that %1. Copy everything you want to keep off it now.</source>
        <translation>Le disque signale que %1. Copiez dès maintenant tout ce que vous voulez garder.</translation>
    </message>
    <message>
        <source>Working, worth keeping an eye on</source>
        <translation>Fonctionne, mais à surveiller</translation>
    </message>
    <message>
        <source>The drive works, but %1. Keep a backup of anything important on it.</source>
        <translation>Le disque fonctionne, mais %1. Gardez une sauvegarde de tout ce qu&apos;il contient d&apos;important.</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>En bon état</translation>
    </message>
    <message>
        <source>The drive&apos;s own health log shows no problems.</source>
        <translation>Le journal d&apos;état du disque ne montre aucun problème.</translation>
    </message>
    <message>
        <source>This drive reports it&apos;s failing</source>
        <translation>Ce disque signale une défaillance</translation>
    </message>
    <message>
        <source>The drive&apos;s own self-check says it&apos;s failing. Copy everything you want to keep off it now, then replace it.</source>
        <translation>L&apos;autodiagnostic du disque signale une défaillance. Copiez dès maintenant tout ce que vous voulez garder, puis remplacez-le.</translation>
    </message>
    <message>
        <source>The drive&apos;s own self-check passes. It doesn&apos;t share more detail with your computer.</source>
        <translation>L&apos;autodiagnostic du disque est réussi. Il ne communique pas plus de détails à votre ordinateur.</translation>
    </message>
    <message>
        <source>Health data isn&apos;t available for this drive</source>
        <translation>Aucune donnée d&apos;état n&apos;est disponible pour ce disque</translation>
    </message>
    <message>
        <source>Most USB drives and adapters don&apos;t pass health data on to your computer. That&apos;s normal and doesn&apos;t mean anything is wrong. A speed test shows whether the drive still performs as it should.</source>
        <translation>La plupart des disques et adaptateurs USB ne transmettent pas de données d&apos;état à votre ordinateur. C&apos;est normal et cela ne signifie pas qu&apos;il y a un problème. Un test de vitesse montre si le disque fonctionne toujours comme il le devrait.</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>%1 hours (%2 days)</source>
        <translation>%1 heures (%2 jours)</translation>
    </message>
    <message>
        <source>%1 hours (%2 years)</source>
        <translation>%1 heures (%2 ans)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>Joins the last item of a list to the others: “A, B and C”</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Choose what to show on this side</source>
        <translation>Choisir ce qui s’affiche de ce côté</translation>
    </message>
    <message>
        <source>Tarsel needs an administrator to turn on its background helper.</source>
        <translation>Tarsel a besoin d’un administrateur pour activer son assistant en arrière-plan.</translation>
    </message>
    <message>
        <source>Restarting the helper (up to 2 minutes)…</source>
        <translation>Redémarrage de l’assistant (jusqu’à 2 minutes)…</translation>
    </message>
    <message>
        <source>Restart your computer to finish updating Tarsel. The system starts using the new Tarsel File System after a restart.</source>
        <translation>Redémarrez votre ordinateur pour terminer la mise à jour de Tarsel. Le système utilise le nouveau Tarsel File System après un redémarrage.</translation>
    </message>
    <message>
        <source>Tarsel File System isn&apos;t installed yet. Choose Try Again and enter an administrator&apos;s password.</source>
        <translation>Tarsel File System n’est pas encore installé. Choisissez « Réessayer » et saisissez le mot de passe d’un administrateur.</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Turn on Tarsel File System in Settings</source>
        <translation>Activez Tarsel File System dans les réglages</translation>
    </message>
    <message>
        <source>Allow Tarsel to run in the background</source>
        <translation>Autorisez Tarsel à fonctionner en arrière-plan</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update. The previous version&apos;s helper is still running.</source>
        <translation>Redémarrez votre ordinateur pour terminer la mise à jour. L’assistant de la version précédente tourne encore.</translation>
    </message>
    <message>
        <source>The helper is allowed but not responding.</source>
        <translation>L’assistant est autorisé mais ne répond pas.</translation>
    </message>
    <message>
        <source>Connecting to helper…</source>
        <translation>Connexion à l’assistant…</translation>
    </message>
    <message>
        <source>Waiting for an administrator&apos;s password…</source>
        <translation>En attente du mot de passe d’un administrateur…</translation>
    </message>
    <message>
        <source>Turning on the file system extension timed out.</source>
        <translation>L’activation du système de fichiers a pris trop de temps.</translation>
    </message>
    <message>
        <source>Registering helper…</source>
        <translation>Enregistrement de l’assistant…</translation>
    </message>
    <message>
        <source>Allow Tarsel to run in the background, then come back.</source>
        <translation>Autorisez Tarsel à fonctionner en arrière-plan, puis revenez.</translation>
    </message>
    <message>
        <source>Helper approval timed out.</source>
        <translation>L’autorisation de l’assistant a pris trop de temps.</translation>
    </message>
    <message>
        <source>The helper didn&apos;t respond.</source>
        <translation>L’assistant n’a pas répondu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to DiskArbitration.</source>
        <translation>Impossible de se connecter à DiskArbitration.</translation>
    </message>
    <message>
        <source>Tarsel File System is switched off.</source>
        <translation>Tarsel File System est désactivé.</translation>
    </message>
    <message>
        <source>Wait for it to finish, then try again.</source>
        <translation>Attendez la fin, puis réessayez.</translation>
    </message>
    <message>
        <source>Tarsel wants to turn on Tarsel File System.</source>
        <translation>Tarsel souhaite activer Tarsel File System.</translation>
    </message>
    <message>
        <source>Tarsel File System couldn&apos;t be turned on.</source>
        <translation>Impossible d’activer Tarsel File System.</translation>
    </message>
    <message>
        <source>The system couldn&apos;t start the Tarsel File System.</source>
        <translation>Le système n’a pas pu démarrer Tarsel File System.</translation>
    </message>
    <message>
        <source>Tarsel needs its background helper to enable write access on this computer.</source>
        <translation>Tarsel a besoin de son assistant en arrière-plan pour activer l’écriture sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Lets your computer read and write NTFS drives</source>
        <translation>Permet à votre ordinateur de lire et d’écrire sur les disques NTFS</translation>
    </message>
    <message>
        <source>Switches drives to Tarsel automatically</source>
        <translation>Confie automatiquement les disques à Tarsel</translation>
    </message>
    <message>
        <source>Tarsel includes its own NTFS file system, built on FUSE. Nothing else gets installed. An administrator turns it on once.</source>
        <translation>Tarsel inclut son propre système de fichiers NTFS, construit sur FUSE. Rien d’autre n’est installé. Un administrateur l’active une fois.</translation>
    </message>
    <message>
        <source>On older systems, the system&apos;s own read-only driver sometimes opens NTFS drives first. Tarsel&apos;s helper hands them over to Tarsel automatically, so you never type a password. The system asks you to allow it once.</source>
        <translation>Sur les systèmes plus anciens, le pilote en lecture seule du système ouvre parfois les disques NTFS en premier. L’assistant de Tarsel les confie automatiquement à Tarsel, vous ne tapez donc jamais de mot de passe. Le système vous demande de l’autoriser une fois.</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Status: this requirement is met</comment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non vérifié</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Non configuré</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>Free space can&apos;t be read: this drive&apos;s folder is closed to you.</source>
        <translation>Impossible de lire l’espace libre : le dossier de ce disque vous est fermé.</translation>
    </message>
</context>
</TS>
