<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Tarsel</name>
    <message>
        <source>Write access</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read and write</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read only</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read &amp; Write</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switching</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Storage used</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 percent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switching…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show this drive in the file manager</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ejecting…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Eject</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Safely eject this drive</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 free</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>total</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>of %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1% used</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Free space shows once the drive is mounted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Used %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Free %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Eject %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy Device Identifier</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drives</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 drives</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plug in a drive or SD card</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Phones &amp; cameras</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plug in an iPhone with its cable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>On this computer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plug in a drive</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tarsel is listening. Any Windows (NTFS) drive opens with read and write the moment you plug it in.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>USB sticks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SSDs &amp; hard drives</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SD cards</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tarsel also lives in your system tray, so you can close this window and keep working.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finishing the update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Details: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Force Eject</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Force</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh Drives</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tarsel Setup Guide</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Contact Support…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quit Tarsel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switching to read &amp; write…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switching to read-only…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read &amp; write</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> · Read-only</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> free</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Write access for </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Setup needed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finishing update…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart to finish update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Any Windows (NTFS) drive opens with read and write.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Tarsel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Eject All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>General</source>
        <comment>Settings page title</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>System</source>
        <comment>Settings page title</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>About</source>
        <comment>Settings page title</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read and write Windows drives.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finish setup to write to drives</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tarsel is restarting its helper after the update. Drives switch back to read and write within 2 minutes.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart needed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart your computer to finish Tarsel's update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ready</source>
        <comment>Short status: Tarsel works</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tarsel is ready</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zero KB</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 byte</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn't mount the drive (%1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn't eject the drive (%1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn't unmount the drive (%1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>timed out</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>error %1</source>
        <comment>An error code</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The drive %1 is no longer connected.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NTFS · Not mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NTFS · Read-only</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NTFS · Read &amp; write</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 · Read-only</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switching to read and write…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read-only, opened by Linux</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read-only, through Tarsel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read and write, through Tarsel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read and write, built into Linux</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read-only (the drive or card is locked)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Format</source>
        <comment>Label: the drive's file system, e.g. NTFS</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connection</source>
        <comment>Label: how the drive is connected, e.g. USB</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device</source>
        <comment>Label: the drive's device name, e.g. disk4s1</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mounted at</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finish setup to turn on writing.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tarsel is finishing its update. Writing turns back on within 2 minutes.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart your computer to finish the update. Writing turns back on after that.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Opening again after the update. If Linux is slow to start the new Tarsel File System, this can take a few minutes.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turning on write access. This takes a moment.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Saving any pending changes, then switching to read-only.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not mounted. Flip to Read &amp; Write to open it with write access.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Files on this drive can be created, changed and deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing on this drive can be changed. Flip to Read &amp; Write to edit it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 drives work on every Linux computer without Tarsel. They're listed here so you can manage all your drives in one window.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Linux opened this drive read-only. If it's an SD card, check the small lock switch on its side.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Linux needs you to allow Tarsel File System once.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Setup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drives switch back to read and write by themselves in about 2 minutes. To finish right away, restart your computer.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart Now</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart your computer to finish the update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tarsel was updated, and Linux uses the new version after a restart. Until then drives open read-only.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shows the system's Restart dialog. Your computer only restarts if you confirm.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Checking the new version…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Checking Tarsel File System…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Waiting for the previous helper to close…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Starting the new helper…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Almost done…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Desktop</source>
        <comment>The Desktop folder</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Documents</source>
        <comment>The Documents folder</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Downloads</source>
        <comment>The Downloads folder</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tarsel isn't allowed to open this folder. Check the folder's permissions, or allow Tarsel to read it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This folder isn't there any more.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 item</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 items</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 result</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 results</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move Items Here</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Get Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy Path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 (default)</source>
        <comment>The usual app in the Open With menu</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open With</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open</source>
        <comment>Menu item: open the selected items</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quick Look</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy “%1”</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy %1 Items</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy to</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move to</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rename…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Compress “%1”</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Compress %1 Items</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>copy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reading photos…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unlock it and tap Trust</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Importing…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 photos and videos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn't connect</source>
        <translation type="unfinished" />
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
</context>
<context>
    <name>Tarsel::AppEnvironment</name>
    <message>
        <source>Try Again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install Anyway</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is read-only for a moment</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tarsel is finishing its update. Drives switch back to read and write within 2 minutes; then copy again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is read-only until you restart</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tarsel was updated, and the system uses the new version after a restart. Restart your computer, then copy again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finish setting up Tarsel, then copy again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn on Read &amp; Write, then copy again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Finish Setup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn on Read &amp; Write</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Linux opened this drive read-only. If it's an SD card, check the small lock switch on its side.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This drive is read-only</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Files can't be copied to it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A drive is in use.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Tarsel::CopyEngine</name>
    <message>
        <source>“%1” didn't match the original after copying, so the copy was deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn't check “%1”: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” already exists there.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Tarsel::DependencyChecker</name>
    <message>
        <source>Allowed · v%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Tarsel::DriveInUseByAppsError</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, %2 and %3 more</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” is in use.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” is in use by %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Tarsel::DriveInUseError</name>
    <message>
        <source>Tarsel is still copying files to %1.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Tarsel::DriveOperationError</name>
    <message>
        <source>%1 is in use.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Tarsel::FileBrowserModel</name>
    <message>
        <source>Couldn't make a new folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn't rename “%1”</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Tarsel::FileCommands</name>
    <message>
        <source>Desktop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open</source>
        <comment>Menu item: open the selected items</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quick Look</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Get Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rename…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Compress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move to Trash   Ctrl+Backspace</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Move Items Here</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy Path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enclosing Folder   Ctrl+Up</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>as List</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>as Icons</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hide Side by Side</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Side by Side</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show or Hide Hidden Files</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Tarsel::HelperClientError</name>
    <message>
        <source>Couldn't reach the Tarsel helper (%1). Make sure it's turned on in Setup.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The Tarsel helper didn't respond in time.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The Tarsel helper sent an empty response.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Tarsel::HelperManager</name>
    <message>
        <source>The helper is out of date (protocol %1). It will update after it restarts.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>The system hasn't registered Tarsel yet. Move Tarsel to %1 and open it again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Couldn't copy “%1”: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tarsel isn't allowed to change this item.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The item isn't there any more.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The drive stopped responding. Was it unplugged?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>An item with that name already exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The name has characters this drive can't store (\ / : * ? " &lt; &gt; |).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file is too big for this drive's format (FAT32 can't hold files of 4 GB or more).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The drive is full.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The drive is read-only.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The name is too long for this drive.</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>
