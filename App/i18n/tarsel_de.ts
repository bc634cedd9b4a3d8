<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Tarsel</name>
    <message>
        <source>Write access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read &amp; Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this drive in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safely eject this drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free space shows once the drive is mounted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eject %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Device Identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug in a drive or SD card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phones &amp; cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug in an iPhone with its cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug in a drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel is listening. Any Windows (NTFS) drive opens with read and write the moment you plug it in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB sticks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSDs &amp; hard drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel also lives in your system tray, so you can close this window and keep working.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing the update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force Eject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel Setup Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Support…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Tarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching to read &amp; write…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching to read-only…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read &amp; write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write access for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing update…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart to finish update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any Windows (NTFS) drive opens with read and write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Tarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eject All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings page title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <comment>Settings page title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings page title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write Windows drives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish setup to write to drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel is restarting its helper after the update. Drives switch back to read and write within 2 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your computer to finish Tarsel&apos;s update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Short status: Tarsel works</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel is ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t mount the drive (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t eject the drive (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t unmount the drive (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error %1</source>
        <comment>An error code</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive %1 is no longer connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTFS · Not mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTFS · Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTFS · Read &amp; write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching to read and write…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only, opened by Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only, through Tarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write, through Tarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write, built into Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only (the drive or card is locked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Label: the drive&apos;s file system, e.g. NTFS</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>Label: how the drive is connected, e.g. USB</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Label: the drive&apos;s device name, e.g. disk4s1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mounted at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish setup to turn on writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel is finishing its update. Writing turns back on within 2 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your computer to finish the update. Writing turns back on after that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening again after the update. If Linux is slow to start the new Tarsel File System, this can take a few minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning on write access. This takes a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving any pending changes, then switching to read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not mounted. Flip to Read &amp; Write to open it with write access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files on this drive can be created, changed and deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing on this drive can be changed. Flip to Read &amp; Write to edit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 drives work on every Linux computer without Tarsel. They&apos;re listed here so you can manage all your drives in one window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux opened this drive read-only. If it&apos;s an SD card, check the small lock switch on its side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux needs you to allow Tarsel File System once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives switch back to read and write by themselves in about 2 minutes. To finish right away, restart your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your computer to finish the update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel was updated, and Linux uses the new version after a restart. Until then drives open read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the system&apos;s Restart dialog. Your computer only restarts if you confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the new version…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Tarsel File System…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the previous helper to close…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting the new helper…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost done…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <comment>The Desktop folder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <comment>The Documents folder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>The Downloads folder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel isn&apos;t allowed to open this folder. Check the folder&apos;s permissions, or allow Tarsel to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Items Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <comment>The usual app in the Open With menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Menu item: open the selected items</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %1 Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress %1 Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading photos…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock it and tap Trust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 photos and videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t connect</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new name for “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write Windows (NTFS) drives on your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTFS engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Settings section title</comment>
        <translation type="unfinished">Sprache</translation>
    </message>
    <message>
        <source>Startup</source>
        <comment>Settings section title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Tarsel at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stays in the system tray, so drives switch to read and write the moment they&apos;re plugged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write on connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give NTFS drives read and write access as soon as they&apos;re connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying</source>
        <comment>Settings section title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After copying, read every file back from the drive and compare its SHA-256 checksum with the original&apos;s. Copies take about twice as long. A copy that doesn&apos;t match is deleted, and you&apos;re told.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check copies after copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Page ↗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a day, and when Tarsel opens. Your package manager installs updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost on: your desktop is waiting for your OK. Turn Tarsel on in your desktop&apos;s startup applications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug in a Windows (NTFS) drive. It opens with read and write, ready for your files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening for a drive…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s yours. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write something.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is ready. Drag any file onto it in the file manager to try it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stays in the system tray, so drives are ready the moment they&apos;re plugged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up Tarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The one-time approvals your computer needs. Tarsel checks them every time it opens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything is turned on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something needs your OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background helper</source>
        <comment>Settings section title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helper tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Settings section title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File system still off?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that /sbin/mount.tarsel is installed and executable, then choose Check again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Guide ↗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a support ticket on %1. A real person replies, usually within a day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Support ↗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Tarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write Windows (NTFS) drives on your computer. Copy, rename and delete, like on any other disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to NTFS drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB sticks, SSDs, hard drives and SD cards formatted for Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built into Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses the kernel&apos;s own file system interface, FUSE. Nothing else to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lives in your system tray and switches drives the moment they&apos;re plugged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 seconds left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 hours left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about a minute left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 minutes left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Tarsel does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Tarsel File System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once per computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And you&apos;re done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of 3: %2, done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of 3: %2, current step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of 3: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approvals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel was updated. Your computer starts using the new Tarsel File System after a restart. Save your work, then restart your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux lets only an administrator switch on a new file system. It&apos;s one password, once per computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until then Tarsel File System can show as missing. That&apos;s expected, and nothing needs changing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password prompt? Choose </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> again, or ask an administrator to install </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads and writes NTFS drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow the background helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel was updated, but the previous version&apos;s helper is still running. A restart swaps it for the new one. Save your work, then restart your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until then drives open read-only. Nothing in your settings needs changing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer asks for your password to confirm. That&apos;s your computer, not Tarsel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands NTFS drives over to Tarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel File System and its helper are on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel File System is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer now hands your NTFS drives to Tarsel. You won&apos;t need to do this again on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <comment>A switch&apos;s state</comment>
        <extracomment>A switch&apos;s state</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed your mind later? An administrator can remove /sbin/mount.tarsel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approval %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for a restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not turned on yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching for the switch…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is on in Tarsel&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1, %2: turn on %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for your approval in Login Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled · version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing from the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel %1 is available. Your package manager installs it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates are switched on in released builds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last checked %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not mounted · %1 free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read &amp; write · %1 free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only · %1 free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup guide and help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© %1. Tarsel&apos;s NTFS engine is ntfs-3g, used under the GNU General Public License, version 2 or later. Qt, libfuse, ICU and the fonts are used under their own licences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another app is using %1. Quit it, then plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::AppEnvironment</name>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only for a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel is finishing its update. Drives switch back to read and write within 2 minutes; then copy again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only until you restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel was updated, and the system uses the new version after a restart. Restart your computer, then copy again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish setting up Tarsel, then copy again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write, then copy again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux opened this drive read-only. If it&apos;s an SD card, check the small lock switch on its side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This drive is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files can&apos;t be copied to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A drive is in use.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::CopyEngine</name>
    <message>
        <source>“%1” didn&apos;t match the original after copying, so the copy was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t check “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” already exists there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::DependencyChecker</name>
    <message>
        <source>Allowed · v%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::DriveInUseByAppsError</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 and %3 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is in use by %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::DriveInUseError</name>
    <message>
        <source>Tarsel is still copying files to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::DriveOperationError</name>
    <message>
        <source>%1 is in use.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::FileBrowserModel</name>
    <message>
        <source>Couldn&apos;t make a new folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t rename “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::FileCommands</name>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Menu item: open the selected items</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash   Ctrl+Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Items Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enclosing Folder   Ctrl+Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Side by Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or Hide Hidden Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::FileItemsModel</name>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column header: file name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Column header: file size</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <extracomment>Column header: the folder a search result is in / Column header: file type</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::HelperClientError</name>
    <message>
        <source>Couldn&apos;t reach the Tarsel helper (%1). Make sure it&apos;s turned on in Setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tarsel helper didn&apos;t respond in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tarsel helper sent an empty response.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::HelperManager</name>
    <message>
        <source>The helper is out of date (protocol %1). It will update after it restarts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::PhoneDevice</name>
    <message>
        <source>The connection to %1 closed. Unplug it and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::PhoneError</name>
    <message>
        <source>%1 was disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::TransferCenter</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was unplugged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was unplugged during the copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always eject a drive before unplugging it. Plug it back in and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::TransferJob</name>
    <message>
        <source>Copied %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting ready…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transfer.status.done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every file checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking · %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tarsel::TransferSupport</name>
    <message>
        <source>“%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new copy is called “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>The system hasn&apos;t registered Tarsel yet. Move Tarsel to %1 and open it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t copy “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarsel isn&apos;t allowed to change this item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item isn&apos;t there any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive stopped responding. Was it unplugged?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An item with that name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name has characters this drive can&apos;t store (\ / : * ? &quot; &lt; &gt; |).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too big for this drive&apos;s format (FAT32 can&apos;t hold files of 4 GB or more).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is too long for this drive.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
