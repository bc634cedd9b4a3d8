<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Tarsel</name>
    <message>
        <source>Write access</source>
        <translation>Write access</translation>
    </message>
    <message>
        <source>Read and write</source>
        <translation>Read and write</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>Read &amp; Write</source>
        <translation>Read &amp; Write</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Switching</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>Storage used</source>
        <translation>Storage used</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 percent</translation>
    </message>
    <message>
        <source>Switching…</source>
        <translation>Switching…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <source>Show this drive in the file manager</source>
        <translation>Show this drive in the file manager</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>Ejecting…</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Eject</translation>
    </message>
    <message>
        <source>Safely eject this drive</source>
        <translation>Safely eject this drive</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 free</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>%1% used</source>
        <translation>%1% used</translation>
    </message>
    <message>
        <source>Free space shows once the drive is mounted.</source>
        <translation>Free space shows once the drive is mounted.</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Used %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>Free %1</translation>
    </message>
    <message>
        <source>Eject %1</source>
        <translation>Eject %1</translation>
    </message>
    <message>
        <source>Copy Device Identifier</source>
        <translation>Copy Device Identifier</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Drives</translation>
    </message>
    <message>
        <source>%1 drives</source>
        <translation>%1 drives</translation>
    </message>
    <message>
        <source>Plug in a drive or SD card</source>
        <translation>Plug in a drive or SD card</translation>
    </message>
    <message>
        <source>Phones &amp; cameras</source>
        <translation>Phones &amp; cameras</translation>
    </message>
    <message>
        <source>Plug in an iPhone with its cable</source>
        <translation>Plug in an iPhone with its cable</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>On this computer</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Plug in a drive</source>
        <translation>Plug in a drive</translation>
    </message>
    <message>
        <source>Tarsel is listening. Any Windows (NTFS) drive opens with read and write the moment you plug it in.</source>
        <translation>Tarsel is listening. Any Windows (NTFS) drive opens with read and write the moment you plug it in.</translation>
    </message>
    <message>
        <source>USB sticks</source>
        <translation>USB sticks</translation>
    </message>
    <message>
        <source>SSDs &amp; hard drives</source>
        <translation>SSDs &amp; hard drives</translation>
    </message>
    <message>
        <source>SD cards</source>
        <translation>SD cards</translation>
    </message>
    <message>
        <source>Tarsel also lives in your system tray, so you can close this window and keep working.</source>
        <translation>Tarsel also lives in your system tray, so you can close this window and keep working.</translation>
    </message>
    <message>
        <source>Finishing the update</source>
        <translation>Finishing the update</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Details: </translation>
    </message>
    <message>
        <source>Force Eject</source>
        <translation>Force Eject</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>Refresh Drives</source>
        <translation>Refresh Drives</translation>
    </message>
    <message>
        <source>Tarsel Setup Guide</source>
        <translation>Tarsel Setup Guide</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>Contact Support…</source>
        <translation>Contact Support…</translation>
    </message>
    <message>
        <source>Quit Tarsel</source>
        <translation>Quit Tarsel</translation>
    </message>
    <message>
        <source>Switching to read &amp; write…</source>
        <translation>Switching to read &amp; write…</translation>
    </message>
    <message>
        <source>Switching to read-only…</source>
        <translation>Switching to read-only…</translation>
    </message>
    <message>
        <source>Not mounted</source>
        <translation>Not mounted</translation>
    </message>
    <message>
        <source>Read &amp; write</source>
        <translation>Read &amp; write</translation>
    </message>
    <message>
        <source> · Read-only</source>
        <translation> · Read-only</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Read-only</translation>
    </message>
    <message>
        <source> free</source>
        <translation> free</translation>
    </message>
    <message>
        <source>Write access for </source>
        <translation>Write access for </translation>
    </message>
    <message>
        <source>Setup needed</source>
        <translation>Setup needed</translation>
    </message>
    <message>
        <source>Finishing update…</source>
        <translation>Finishing update…</translation>
    </message>
    <message>
        <source>Restart to finish update</source>
        <translation>Restart to finish update</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Any Windows (NTFS) drive opens with read and write.</source>
        <translation>Any Windows (NTFS) drive opens with read and write.</translation>
    </message>
    <message>
        <source>Open Tarsel</source>
        <translation>Open Tarsel</translation>
    </message>
    <message>
        <source>Eject All</source>
        <translation>Eject All</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings page title</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>System</source>
        <comment>Settings page title</comment>
        <translation>System</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings page title</comment>
        <translation>About</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Read and write Windows drives.</source>
        <translation>Read and write Windows drives.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Finish setup to write to drives</source>
        <translation>Finish setup to write to drives</translation>
    </message>
    <message>
        <source>Tarsel is restarting its helper after the update. Drives switch back to read and write within 2 minutes.</source>
        <translation>Tarsel is restarting its helper after the update. Drives switch back to read and write within 2 minutes.</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Restart needed</translation>
    </message>
    <message>
        <source>Restart your computer to finish Tarsel's update</source>
        <translation>Restart your computer to finish Tarsel's update</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Short status: Tarsel works</comment>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Tarsel is ready</source>
        <translation>Tarsel is ready</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Settings (Ctrl+,)</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Zero KB</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Couldn't mount the drive (%1).</source>
        <translation>Couldn't mount the drive (%1).</translation>
    </message>
    <message>
        <source>Couldn't eject the drive (%1).</source>
        <translation>Couldn't eject the drive (%1).</translation>
    </message>
    <message>
        <source>Couldn't unmount the drive (%1).</source>
        <translation>Couldn't unmount the drive (%1).</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>error %1</source>
        <comment>An error code</comment>
        <translation>error %1</translation>
    </message>
    <message>
        <source>The drive %1 is no longer connected.</source>
        <translation>The drive %1 is no longer connected.</translation>
    </message>
    <message>
        <source>NTFS · Not mounted</source>
        <translation>NTFS · Not mounted</translation>
    </message>
    <message>
        <source>NTFS · Read-only</source>
        <translation>NTFS · Read-only</translation>
    </message>
    <message>
        <source>NTFS · Read &amp; write</source>
        <translation>NTFS · Read &amp; write</translation>
    </message>
    <message>
        <source>%1 · Read-only</source>
        <translation>%1 · Read-only</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 free</translation>
    </message>
    <message>
        <source>Switching to read and write…</source>
        <translation>Switching to read and write…</translation>
    </message>
    <message>
        <source>Read-only, opened by Linux</source>
        <translation>Read-only, opened by Linux</translation>
    </message>
    <message>
        <source>Read-only, through Tarsel</source>
        <translation>Read-only, through Tarsel</translation>
    </message>
    <message>
        <source>Read and write, through Tarsel</source>
        <translation>Read and write, through Tarsel</translation>
    </message>
    <message>
        <source>Read and write, built into Linux</source>
        <translation>Read and write, built into Linux</translation>
    </message>
    <message>
        <source>Read-only (the drive or card is locked)</source>
        <translation>Read-only (the drive or card is locked)</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Label: the drive's file system, e.g. NTFS</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>Label: how the drive is connected, e.g. USB</comment>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Label: the drive's device name, e.g. disk4s1</comment>
        <translation>Device</translation>
    </message>
    <message>
        <source>Mounted at</source>
        <translation>Mounted at</translation>
    </message>
    <message>
        <source>Finish setup to turn on writing.</source>
        <translation>Finish setup to turn on writing.</translation>
    </message>
    <message>
        <source>Tarsel is finishing its update. Writing turns back on within 2 minutes.</source>
        <translation>Tarsel is finishing its update. Writing turns back on within 2 minutes.</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update. Writing turns back on after that.</source>
        <translation>Restart your computer to finish the update. Writing turns back on after that.</translation>
    </message>
    <message>
        <source>Opening again after the update. If Linux is slow to start the new Tarsel File System, this can take a few minutes.</source>
        <translation>Opening again after the update. If Linux is slow to start the new Tarsel File System, this can take a few minutes.</translation>
    </message>
    <message>
        <source>Turning on write access. This takes a moment.</source>
        <translation>Turning on write access. This takes a moment.</translation>
    </message>
    <message>
        <source>Saving any pending changes, then switching to read-only.</source>
        <translation>Saving any pending changes, then switching to read-only.</translation>
    </message>
    <message>
        <source>Not mounted. Flip to Read &amp; Write to open it with write access.</source>
        <translation>Not mounted. Flip to Read &amp; Write to open it with write access.</translation>
    </message>
    <message>
        <source>Files on this drive can be created, changed and deleted.</source>
        <translation>Files on this drive can be created, changed and deleted.</translation>
    </message>
    <message>
        <source>Nothing on this drive can be changed. Flip to Read &amp; Write to edit it.</source>
        <translation>Nothing on this drive can be changed. Flip to Read &amp; Write to edit it.</translation>
    </message>
    <message>
        <source>%1 drives work on every Linux computer without Tarsel. They're listed here so you can manage all your drives in one window.</source>
        <translation>%1 drives work on every Linux computer without Tarsel. They're listed here so you can manage all your drives in one window.</translation>
    </message>
    <message>
        <source>Linux opened this drive read-only. If it's an SD card, check the small lock switch on its side.</source>
        <translation>Linux opened this drive read-only. If it's an SD card, check the small lock switch on its side.</translation>
    </message>
    <message>
        <source>Linux needs you to allow Tarsel File System once.</source>
        <translation>Linux needs you to allow Tarsel File System once.</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Open Setup</translation>
    </message>
    <message>
        <source>Drives switch back to read and write by themselves in about 2 minutes. To finish right away, restart your computer.</source>
        <translation>Drives switch back to read and write by themselves in about 2 minutes. To finish right away, restart your computer.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update</source>
        <translation>Restart your computer to finish the update</translation>
    </message>
    <message>
        <source>Tarsel was updated, and Linux uses the new version after a restart. Until then drives open read-only.</source>
        <translation>Tarsel was updated, and Linux uses the new version after a restart. Until then drives open read-only.</translation>
    </message>
    <message>
        <source>Shows the system's Restart dialog. Your computer only restarts if you confirm.</source>
        <translation>Shows the system's Restart dialog. Your computer only restarts if you confirm.</translation>
    </message>
    <message>
        <source>Checking the new version…</source>
        <translation>Checking the new version…</translation>
    </message>
    <message>
        <source>Checking Tarsel File System…</source>
        <translation>Checking Tarsel File System…</translation>
    </message>
    <message>
        <source>Waiting for the previous helper to close…</source>
        <translation>Waiting for the previous helper to close…</translation>
    </message>
    <message>
        <source>Starting the new helper…</source>
        <translation>Starting the new helper…</translation>
    </message>
    <message>
        <source>Almost done…</source>
        <translation>Almost done…</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Desktop</source>
        <comment>The Desktop folder</comment>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Documents</source>
        <comment>The Documents folder</comment>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>The Downloads folder</comment>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Tarsel isn't allowed to open this folder. Check the folder's permissions, or allow Tarsel to read it.</source>
        <translation>Tarsel isn't allowed to open this folder. Check the folder's permissions, or allow Tarsel to read it.</translation>
    </message>
    <message>
        <source>This folder isn't there any more.</source>
        <translation>This folder isn't there any more.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 file</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 files</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 result</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 results</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Move Items Here</source>
        <translation>Move Items Here</translation>
    </message>
    <message>
        <source>Get Info</source>
        <translation>Get Info</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copy Path</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Hide Hidden Files</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Show Hidden Files</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <comment>The usual app in the Open With menu</comment>
        <translation>%1 (default)</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Open With</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Menu item: open the selected items</comment>
        <translation>Open</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Quick Look</translation>
    </message>
    <message>
        <source>Copy “%1”</source>
        <translation>Copy “%1”</translation>
    </message>
    <message>
        <source>Copy %1 Items</source>
        <translation>Copy %1 Items</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Move to</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Compress “%1”</source>
        <translation>Compress “%1”</translation>
    </message>
    <message>
        <source>Compress %1 Items</source>
        <translation>Compress %1 Items</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>Reading photos…</source>
        <translation>Reading photos…</translation>
    </message>
    <message>
        <source>Unlock it and tap Trust</source>
        <translation>Unlock it and tap Trust</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importing…</translation>
    </message>
    <message>
        <source>%1 photos and videos</source>
        <translation>%1 photos and videos</translation>
    </message>
    <message>
        <source>Couldn't connect</source>
        <translation>Couldn't connect</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Language: %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Tarsel follows your system unless you pick a language.</source>
        <translation>Tarsel follows your system unless you pick a language.</translation>
    </message>
    <message>
        <source>Same as System</source>
        <translation>Same as System</translation>
    </message>
    <message>
        <source>Wait until the copies finish: Tarsel closes and opens again to change language.</source>
        <translation>Wait until the copies finish: Tarsel closes and opens again to change language.</translation>
    </message>
    <message>
        <source>Tarsel closes and opens again in %1.</source>
        <translation>Tarsel closes and opens again in %1.</translation>
    </message>
    <message>
        <source>Reopen in English</source>
        <translation>Reopen in English</translation>
    </message>
</context>
<context>
    <name>Tarsel::AppEnvironment</name>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Install Anyway</source>
        <translation>Install Anyway</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is read-only for a moment</source>
        <translation>%1 is read-only for a moment</translation>
    </message>
    <message>
        <source>Tarsel is finishing its update. Drives switch back to read and write within 2 minutes; then copy again.</source>
        <translation>Tarsel is finishing its update. Drives switch back to read and write within 2 minutes; then copy again.</translation>
    </message>
    <message>
        <source>%1 is read-only until you restart</source>
        <translation>%1 is read-only until you restart</translation>
    </message>
    <message>
        <source>Tarsel was updated, and the system uses the new version after a restart. Restart your computer, then copy again.</source>
        <translation>Tarsel was updated, and the system uses the new version after a restart. Restart your computer, then copy again.</translation>
    </message>
    <message>
        <source>Finish setting up Tarsel, then copy again.</source>
        <translation>Finish setting up Tarsel, then copy again.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write, then copy again.</source>
        <translation>Turn on Read &amp; Write, then copy again.</translation>
    </message>
    <message>
        <source>Finish Setup</source>
        <translation>Finish Setup</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write</source>
        <translation>Turn on Read &amp; Write</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 is read-only</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Linux opened this drive read-only. If it's an SD card, check the small lock switch on its side.</source>
        <translation>Linux opened this drive read-only. If it's an SD card, check the small lock switch on its side.</translation>
    </message>
    <message>
        <source>This drive is read-only</source>
        <translation>This drive is read-only</translation>
    </message>
    <message>
        <source>Files can't be copied to it.</source>
        <translation>Files can't be copied to it.</translation>
    </message>
    <message>
        <source>A drive is in use.</source>
        <translation>A drive is in use.</translation>
    </message>
</context>
<context>
    <name>Tarsel::CopyEngine</name>
    <message>
        <source>“%1” didn't match the original after copying, so the copy was deleted.</source>
        <translation>“%1” didn't match the original after copying, so the copy was deleted.</translation>
    </message>
    <message>
        <source>Couldn't check “%1”: %2</source>
        <translation>Couldn't check “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” already exists there.</source>
        <translation>“%1” already exists there.</translation>
    </message>
</context>
<context>
    <name>Tarsel::DependencyChecker</name>
    <message>
        <source>Allowed · v%1</source>
        <translation>Allowed · v%1</translation>
    </message>
</context>
<context>
    <name>Tarsel::DriveInUseByAppsError</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 and %3</translation>
    </message>
    <message>
        <source>%1, %2 and %3 more</source>
        <translation>%1, %2 and %3 more</translation>
    </message>
    <message>
        <source>“%1” is in use.</source>
        <translation>“%1” is in use.</translation>
    </message>
    <message>
        <source>“%1” is in use by %2.</source>
        <translation>“%1” is in use by %2.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Close the files and file manager windows open on %1, then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Close the files on %1 in %2 (or quit it), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Close the files on %1 in %2 (or quit them), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Close the files and file manager windows open on %1, then try again. Force switches it anyway; unsaved changes in those files can be lost.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Close the files on %1 in %2 (or quit it), then try again. Force switches it anyway; unsaved changes in those files can be lost.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Close the files on %1 in %2 (or quit them), then try again. Force switches it anyway; unsaved changes in those files can be lost.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Close the files and file manager windows open on %1, then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Close the files on %1 in %2 (or quit it), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Close the files on %1 in %2 (or quit them), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</translation>
    </message>
</context>
<context>
    <name>Tarsel::DriveInUseError</name>
    <message>
        <source>Tarsel is still copying files to %1.</source>
        <translation>Tarsel is still copying files to %1.</translation>
    </message>
</context>
<context>
    <name>Tarsel::DriveOperationError</name>
    <message>
        <source>%1 is in use.</source>
        <translation>%1 is in use.</translation>
    </message>
</context>
<context>
    <name>Tarsel::FileBrowserModel</name>
    <message>
        <source>Couldn't make a new folder</source>
        <translation>Couldn't make a new folder</translation>
    </message>
    <message>
        <source>Couldn't rename “%1”</source>
        <translation>Couldn't rename “%1”</translation>
    </message>
</context>
<context>
    <name>Tarsel::FileCommands</name>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Menu item: open the selected items</comment>
        <translation>Open</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Quick Look</translation>
    </message>
    <message>
        <source>Get Info</source>
        <translation>Get Info</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Move to Trash   Ctrl+Backspace</source>
        <translation>Move to Trash   Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <source>Move Items Here</source>
        <translation>Move Items Here</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copy Path</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Enclosing Folder   Ctrl+Up</source>
        <translation>Enclosing Folder   Ctrl+Up</translation>
    </message>
    <message>
        <source>as List</source>
        <translation>as List</translation>
    </message>
    <message>
        <source>as Icons</source>
        <translation>as Icons</translation>
    </message>
    <message>
        <source>Hide Side by Side</source>
        <translation>Hide Side by Side</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Side by Side</translation>
    </message>
    <message>
        <source>Show or Hide Hidden Files</source>
        <translation>Show or Hide Hidden Files</translation>
    </message>
</context>
<context>
    <name>Tarsel::HelperClientError</name>
    <message>
        <source>Couldn't reach the Tarsel helper (%1). Make sure it's turned on in Setup.</source>
        <translation>Couldn't reach the Tarsel helper (%1). Make sure it's turned on in Setup.</translation>
    </message>
    <message>
        <source>The Tarsel helper didn't respond in time.</source>
        <translation>The Tarsel helper didn't respond in time.</translation>
    </message>
    <message>
        <source>The Tarsel helper sent an empty response.</source>
        <translation>The Tarsel helper sent an empty response.</translation>
    </message>
</context>
<context>
    <name>Tarsel::HelperManager</name>
    <message>
        <source>The helper is out of date (protocol %1). It will update after it restarts.</source>
        <translation>The helper is out of date (protocol %1). It will update after it restarts.</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>The system hasn't registered Tarsel yet. Move Tarsel to %1 and open it again.</source>
        <translation>The system hasn't registered Tarsel yet. Move Tarsel to %1 and open it again.</translation>
    </message>
    <message>
        <source>Couldn't copy “%1”: %2</source>
        <translation>Couldn't copy “%1”: %2</translation>
    </message>
    <message>
        <source>Tarsel isn't allowed to change this item.</source>
        <translation>Tarsel isn't allowed to change this item.</translation>
    </message>
    <message>
        <source>The item isn't there any more.</source>
        <translation>The item isn't there any more.</translation>
    </message>
    <message>
        <source>The drive stopped responding. Was it unplugged?</source>
        <translation>The drive stopped responding. Was it unplugged?</translation>
    </message>
    <message>
        <source>An item with that name already exists.</source>
        <translation>An item with that name already exists.</translation>
    </message>
    <message>
        <source>The name has characters this drive can't store (\ / : * ? " &lt; &gt; |).</source>
        <translation>The name has characters this drive can't store (\ / : * ? " &lt; &gt; |).</translation>
    </message>
    <message>
        <source>The file is too big for this drive's format (FAT32 can't hold files of 4 GB or more).</source>
        <translation>The file is too big for this drive's format (FAT32 can't hold files of 4 GB or more).</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>The drive is full.</translation>
    </message>
    <message>
        <source>The drive is read-only.</source>
        <translation>The drive is read-only.</translation>
    </message>
    <message>
        <source>The name is too long for this drive.</source>
        <translation>The name is too long for this drive.</translation>
    </message>
</context>
</TS>
