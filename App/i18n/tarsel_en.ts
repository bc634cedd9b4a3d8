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
        <extracomment>Tab: the drive&apos;s files</extracomment>
        <translation>Files</translation>
    </message>
    <message>
        <source>Overview</source>
        <extracomment>Tab: the drive&apos;s overview</extracomment>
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
        <source>Restart your computer to finish Tarsel&apos;s update</source>
        <translation>Restart your computer to finish Tarsel&apos;s update</translation>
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
        <source>Couldn&apos;t mount the drive (%1).</source>
        <translation>Couldn&apos;t mount the drive (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t eject the drive (%1).</source>
        <translation>Couldn&apos;t eject the drive (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t unmount the drive (%1).</source>
        <translation>Couldn&apos;t unmount the drive (%1).</translation>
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
        <comment>Label: the drive&apos;s file system, e.g. NTFS</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>Label: how the drive is connected, e.g. USB</comment>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Label: the drive&apos;s device name, e.g. disk4s1</comment>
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
        <source>%1 drives work on every Linux computer without Tarsel. They&apos;re listed here so you can manage all your drives in one window.</source>
        <translation>%1 drives work on every Linux computer without Tarsel. They&apos;re listed here so you can manage all your drives in one window.</translation>
    </message>
    <message>
        <source>Linux opened this drive read-only. If it&apos;s an SD card, check the small lock switch on its side.</source>
        <translation>Linux opened this drive read-only. If it&apos;s an SD card, check the small lock switch on its side.</translation>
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
        <source>Shows the system&apos;s Restart dialog. Your computer only restarts if you confirm.</source>
        <translation>Shows the system&apos;s Restart dialog. Your computer only restarts if you confirm.</translation>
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
        <source>Tarsel isn&apos;t allowed to open this folder. Check the folder&apos;s permissions, or allow Tarsel to read it.</source>
        <translation>Tarsel isn&apos;t allowed to open this folder. Check the folder&apos;s permissions, or allow Tarsel to read it.</translation>
    </message>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>This folder isn&apos;t there any more.</translation>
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
        <source>Couldn&apos;t connect</source>
        <translation>Couldn&apos;t connect</translation>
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
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Enter a new name for “%1”.</source>
        <translation>Enter a new name for “%1”.</translation>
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
        <translation>Read and write Windows (NTFS) drives on your computer.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>NTFS engine</source>
        <translation>NTFS engine</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Settings section title</comment>
        <translation>Language</translation>
    </message>
    <message>
        <source>Startup</source>
        <comment>Settings section title</comment>
        <translation>Startup</translation>
    </message>
    <message>
        <source>Open Tarsel at login</source>
        <translation>Open Tarsel at login</translation>
    </message>
    <message>
        <source>Stays in the system tray, so drives switch to read and write the moment they&apos;re plugged in.</source>
        <translation>Stays in the system tray, so drives switch to read and write the moment they&apos;re plugged in.</translation>
    </message>
    <message>
        <source>Write on connect</source>
        <translation>Write on connect</translation>
    </message>
    <message>
        <source>Give NTFS drives read and write access as soon as they&apos;re connected.</source>
        <translation>Give NTFS drives read and write access as soon as they&apos;re connected.</translation>
    </message>
    <message>
        <source>Copying</source>
        <comment>Settings section title</comment>
        <translation>Copying</translation>
    </message>
    <message>
        <source>Check copies</source>
        <translation>Check copies</translation>
    </message>
    <message>
        <source>After copying, read every file back from the drive and compare its SHA-256 checksum with the original&apos;s. Copies take about twice as long. A copy that doesn&apos;t match is deleted, and you&apos;re told.</source>
        <translation>After copying, read every file back from the drive and compare its SHA-256 checksum with the original&apos;s. Copies take about twice as long. A copy that doesn&apos;t match is deleted, and you&apos;re told.</translation>
    </message>
    <message>
        <source>Check copies after copying</source>
        <translation>Check copies after copying</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section title</comment>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Release Page ↗</source>
        <translation>Release Page ↗</translation>
    </message>
    <message>
        <source>Check automatically</source>
        <translation>Check automatically</translation>
    </message>
    <message>
        <source>Once a day, and when Tarsel opens. Your package manager installs updates.</source>
        <translation>Once a day, and when Tarsel opens. Your package manager installs updates.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>Almost on: your desktop is waiting for your OK. Turn Tarsel on in your desktop&apos;s startup applications.</source>
        <translation>Almost on: your desktop is waiting for your OK. Turn Tarsel on in your desktop&apos;s startup applications.</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Open Autostart Folder</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>You&apos;re all set</translation>
    </message>
    <message>
        <source>Plug in a Windows (NTFS) drive. It opens with read and write, ready for your files.</source>
        <translation>Plug in a Windows (NTFS) drive. It opens with read and write, ready for your files.</translation>
    </message>
    <message>
        <source>Listening for a drive…</source>
        <translation>Listening for a drive…</translation>
    </message>
    <message>
        <source>It&apos;s yours. </source>
        <translation>It&apos;s yours. </translation>
    </message>
    <message>
        <source>Write something.</source>
        <translation>Write something.</translation>
    </message>
    <message>
        <source>%1 is ready. Drag any file onto it in the file manager to try it.</source>
        <translation>%1 is ready. Drag any file onto it in the file manager to try it.</translation>
    </message>
    <message>
        <source>Stays in the system tray, so drives are ready the moment they&apos;re plugged in.</source>
        <translation>Stays in the system tray, so drives are ready the moment they&apos;re plugged in.</translation>
    </message>
    <message>
        <source>Set up Tarsel</source>
        <translation>Set up Tarsel</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Step %1 of 3</translation>
    </message>
    <message>
        <source>About a minute</source>
        <translation>About a minute</translation>
    </message>
    <message>
        <source>The one-time approvals your computer needs. Tarsel checks them every time it opens.</source>
        <translation>The one-time approvals your computer needs. Tarsel checks them every time it opens.</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>Background Helper</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Allow Helper</source>
        <translation>Allow Helper</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>Everything is turned on</source>
        <translation>Everything is turned on</translation>
    </message>
    <message>
        <source>Something needs your OK</source>
        <translation>Something needs your OK</translation>
    </message>
    <message>
        <source>Background helper</source>
        <comment>Settings section title</comment>
        <translation>Background helper</translation>
    </message>
    <message>
        <source>Helper tools</source>
        <translation>Helper tools</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Settings section title</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>File system still off?</source>
        <translation>File system still off?</translation>
    </message>
    <message>
        <source>Check that /sbin/mount.tarsel is installed and executable, then choose Check again.</source>
        <translation>Check that /sbin/mount.tarsel is installed and executable, then choose Check again.</translation>
    </message>
    <message>
        <source>Setup Guide ↗</source>
        <translation>Setup Guide ↗</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Still stuck?</translation>
    </message>
    <message>
        <source>Open a support ticket on %1. A real person replies, usually within a day.</source>
        <translation>Open a support ticket on %1. A real person replies, usually within a day.</translation>
    </message>
    <message>
        <source>Contact Support ↗</source>
        <translation>Contact Support ↗</translation>
    </message>
    <message>
        <source>Welcome to Tarsel</source>
        <translation>Welcome to Tarsel</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Welcome to</translation>
    </message>
    <message>
        <source>Read and write Windows (NTFS) drives on your computer. Copy, rename and delete, like on any other disk.</source>
        <translation>Read and write Windows (NTFS) drives on your computer. Copy, rename and delete, like on any other disk.</translation>
    </message>
    <message>
        <source>Write to NTFS drives</source>
        <translation>Write to NTFS drives</translation>
    </message>
    <message>
        <source>USB sticks, SSDs, hard drives and SD cards formatted for Windows.</source>
        <translation>USB sticks, SSDs, hard drives and SD cards formatted for Windows.</translation>
    </message>
    <message>
        <source>Built into Linux</source>
        <translation>Built into Linux</translation>
    </message>
    <message>
        <source>Uses the kernel&apos;s own file system interface, FUSE. Nothing else to install.</source>
        <translation>Uses the kernel&apos;s own file system interface, FUSE. Nothing else to install.</translation>
    </message>
    <message>
        <source>Always ready</source>
        <translation>Always ready</translation>
    </message>
    <message>
        <source>Lives in your system tray and switches drives the moment they&apos;re plugged in.</source>
        <translation>Lives in your system tray and switches drives the moment they&apos;re plugged in.</translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>a few seconds left</translation>
    </message>
    <message>
        <source>about %1 seconds left</source>
        <translation>about %1 seconds left</translation>
    </message>
    <message>
        <source>about %1 hours left</source>
        <translation>about %1 hours left</translation>
    </message>
    <message>
        <source>about a minute left</source>
        <translation>about a minute left</translation>
    </message>
    <message>
        <source>about %1 minutes left</source>
        <translation>about %1 minutes left</translation>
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
        <translation>Welcome</translation>
    </message>
    <message>
        <source>What Tarsel does</source>
        <translation>What Tarsel does</translation>
    </message>
    <message>
        <source>Turn on Tarsel File System</source>
        <translation>Turn on Tarsel File System</translation>
    </message>
    <message>
        <source>Once per computer</source>
        <translation>Once per computer</translation>
    </message>
    <message>
        <source>And you&apos;re done</source>
        <translation>And you&apos;re done</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2, done</source>
        <translation>Step %1 of 3: %2, done</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2, current step</source>
        <translation>Step %1 of 3: %2, current step</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2</source>
        <translation>Step %1 of 3: %2</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Get started</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>Open Login Items</translation>
    </message>
    <message>
        <source>Approvals</source>
        <translation>Approvals</translation>
    </message>
    <message>
        <source>Tarsel was updated. Your computer starts using the new Tarsel File System after a restart. Save your work, then restart your computer.</source>
        <translation>Tarsel was updated. Your computer starts using the new Tarsel File System after a restart. Save your work, then restart your computer.</translation>
    </message>
    <message>
        <source>Linux lets only an administrator switch on a new file system. It&apos;s one password, once per computer.</source>
        <translation>Linux lets only an administrator switch on a new file system. It&apos;s one password, once per computer.</translation>
    </message>
    <message>
        <source>Until then Tarsel File System can show as missing. That&apos;s expected, and nothing needs changing.</source>
        <translation>Until then Tarsel File System can show as missing. That&apos;s expected, and nothing needs changing.</translation>
    </message>
    <message>
        <source>No password prompt? Choose </source>
        <translation>No password prompt? Choose </translation>
    </message>
    <message>
        <source> again, or ask an administrator to install </source>
        <translation> again, or ask an administrator to install </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Reads and writes NTFS drives</source>
        <translation>Reads and writes NTFS drives</translation>
    </message>
    <message>
        <source>Allow the background helper</source>
        <translation>Allow the background helper</translation>
    </message>
    <message>
        <source>Tarsel was updated, but the previous version&apos;s helper is still running. A restart swaps it for the new one. Save your work, then restart your computer.</source>
        <translation>Tarsel was updated, but the previous version&apos;s helper is still running. A restart swaps it for the new one. Save your work, then restart your computer.</translation>
    </message>
    <message>
        <source>Until then drives open read-only. Nothing in your settings needs changing.</source>
        <translation>Until then drives open read-only. Nothing in your settings needs changing.</translation>
    </message>
    <message>
        <source>Your computer asks for your password to confirm. That&apos;s your computer, not Tarsel.</source>
        <translation>Your computer asks for your password to confirm. That&apos;s your computer, not Tarsel.</translation>
    </message>
    <message>
        <source>Hands NTFS drives over to Tarsel</source>
        <translation>Hands NTFS drives over to Tarsel</translation>
    </message>
    <message>
        <source>Tarsel File System and its helper are on</source>
        <translation>Tarsel File System and its helper are on</translation>
    </message>
    <message>
        <source>Tarsel File System is on</source>
        <translation>Tarsel File System is on</translation>
    </message>
    <message>
        <source>Your computer now hands your NTFS drives to Tarsel. You won&apos;t need to do this again on this computer.</source>
        <translation>Your computer now hands your NTFS drives to Tarsel. You won&apos;t need to do this again on this computer.</translation>
    </message>
    <message>
        <source>On</source>
        <comment>A switch&apos;s state</comment>
        <extracomment>A switch&apos;s state</extracomment>
        <translation>On</translation>
    </message>
    <message>
        <source>Changed your mind later? An administrator can remove /sbin/mount.tarsel.</source>
        <translation>Changed your mind later? An administrator can remove /sbin/mount.tarsel.</translation>
    </message>
    <message>
        <source>Approval %1 of %2</source>
        <translation>Approval %1 of %2</translation>
    </message>
    <message>
        <source>Waiting for a restart</source>
        <translation>Waiting for a restart</translation>
    </message>
    <message>
        <source>Not turned on yet</source>
        <translation>Not turned on yet</translation>
    </message>
    <message>
        <source>Watching for the switch…</source>
        <translation>Watching for the switch…</translation>
    </message>
    <message>
        <source>%1 is on in Tarsel&apos;s settings.</source>
        <translation>%1 is on in Tarsel&apos;s settings.</translation>
    </message>
    <message>
        <source>In %1, %2: turn on %3.</source>
        <translation>In %1, %2: turn on %3.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Not installed</translation>
    </message>
    <message>
        <source>Waiting for your approval in Login Items</source>
        <translation>Waiting for your approval in Login Items</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Enabled · version %1</source>
        <translation>Enabled · version %1</translation>
    </message>
    <message>
        <source>Missing from the app</source>
        <translation>Missing from the app</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Tarsel %1 is available. Your package manager installs it.</source>
        <translation>Tarsel %1 is available. Your package manager installs it.</translation>
    </message>
    <message>
        <source>Updates are switched on in released builds.</source>
        <translation>Updates are switched on in released builds.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Not checked yet.</translation>
    </message>
    <message>
        <source>Last checked %1.</source>
        <translation>Last checked %1.</translation>
    </message>
    <message>
        <source>Checked at %1</source>
        <translation>Checked at %1</translation>
    </message>
    <message>
        <source>Not mounted · %1 free</source>
        <translation>Not mounted · %1 free</translation>
    </message>
    <message>
        <source>Read &amp; write · %1 free</source>
        <translation>Read &amp; write · %1 free</translation>
    </message>
    <message>
        <source>Read-only · %1 free</source>
        <translation>Read-only · %1 free</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Setup guide and help</source>
        <translation>Setup guide and help</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contact support</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>What&apos;s new</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Source code</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>© %1. Tarsel&apos;s NTFS engine is ntfs-3g, used under the GNU General Public License, version 2 or later. Qt, libfuse, ICU and the fonts are used under their own licences.</source>
        <translation>© %1. Tarsel&apos;s NTFS engine is ntfs-3g, used under the GNU General Public License, version 2 or later. Qt, libfuse, ICU and the fonts are used under their own licences.</translation>
    </message>
    <message>
        <source>Another app is using %1. Quit it, then plug it in again.</source>
        <translation>Another app is using %1. Quit it, then plug it in again.</translation>
    </message>
    <message>
        <source>%1 was disconnected.</source>
        <translation>%1 was disconnected.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t open</source>
        <translation>%1 isn&apos;t open</translation>
    </message>
    <message>
        <source>Plug it in again to see its files.</source>
        <translation>Plug it in again to see its files.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write to open it, or plug it in again.</source>
        <translation>Turn on Read &amp; Write to open it, or plug it in again.</translation>
    </message>
    <message>
        <source>Can&apos;t open this folder</source>
        <translation>Can&apos;t open this folder</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>Nothing matches “%1”</translation>
    </message>
    <message>
        <source>Try searching all of %1.</source>
        <translation>Try searching all of %1.</translation>
    </message>
    <message>
        <source>Try searching all of the drive.</source>
        <translation>Try searching all of the drive.</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>This folder is empty</translation>
    </message>
    <message>
        <source>Drop files here to copy them in.</source>
        <translation>Drop files here to copy them in.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write</source>
        <translation>Turn on Read &amp; Write</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Column header: file size</extracomment>
        <translation>Size</translation>
    </message>
    <message>
        <source>Where</source>
        <extracomment>Column header: the folder a search result is in / Column header: file type</extracomment>
        <translation>Where</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Back (Ctrl+[)</source>
        <translation>Back (Ctrl+[)</translation>
    </message>
    <message>
        <source>Forward (Ctrl+])</source>
        <translation>Forward (Ctrl+])</translation>
    </message>
    <message>
        <source>New Folder (Ctrl+Shift+N)</source>
        <translation>New Folder (Ctrl+Shift+N)</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Finish setup to add, rename or delete files.</source>
        <translation>You can open and copy files from it. Finish setup to add, rename or delete files.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Tarsel is finishing its update; writing turns back on within 2 minutes.</source>
        <translation>You can open and copy files from it. Tarsel is finishing its update; writing turns back on within 2 minutes.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Restart your computer to finish Tarsel&apos;s update, then writing turns back on.</source>
        <translation>You can open and copy files from it. Restart your computer to finish Tarsel&apos;s update, then writing turns back on.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. To add, rename or delete files, turn on Read &amp; Write.</source>
        <translation>You can open and copy files from it. To add, rename or delete files, turn on Read &amp; Write.</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 is read-only</translation>
    </message>
    <message>
        <source>Turning on…</source>
        <translation>Turning on…</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>This Folder</source>
        <translation>This Folder</translation>
    </message>
    <message>
        <source>All of %1</source>
        <translation>All of %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Tarsel&apos;s background helper didn&apos;t answer (%1). Restart your computer, then try again.</source>
        <translation>Tarsel&apos;s background helper didn&apos;t answer (%1). Restart your computer, then try again.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete it right away? You can&apos;t undo this.</source>
        <translation>Delete it right away? You can&apos;t undo this.</translation>
    </message>
    <message>
        <source>Delete them right away? You can&apos;t undo this.</source>
        <translation>Delete them right away? You can&apos;t undo this.</translation>
    </message>
    <message>
        <source>This drive has no Trash. %1</source>
        <translation>This drive has no Trash. %1</translation>
    </message>
    <message>
        <source>This drive has no Trash.</source>
        <translation>This drive has no Trash.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <comment>After a list of items: “and 3 more”</comment>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>%1 can&apos;t be moved to the Trash</source>
        <translation>%1 can&apos;t be moved to the Trash</translation>
    </message>
    <message>
        <source>%1 items can&apos;t be moved to the Trash</source>
        <translation>%1 items can&apos;t be moved to the Trash</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Loading from the phone…</source>
        <translation>Loading from the phone…</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Pick this one for copying</source>
        <translation>Pick this one for copying</translation>
    </message>
    <message>
        <source>Video, %1</source>
        <translation>Video, %1</translation>
    </message>
    <message>
        <source>Photo, %1</source>
        <translation>Photo, %1</translation>
    </message>
    <message>
        <source>Reading photos and videos from %1…</source>
        <translation>Reading photos and videos from %1…</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>Can&apos;t read %1</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Click photos to pick them, double-click to see one full size, or drag them onto a drive, a folder or the file manager. Copying never removes anything from %1.</source>
        <translation>Click photos to pick them, double-click to see one full size, or drag them onto a drive, a folder or the file manager. Copying never removes anything from %1.</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Choose where copies go</source>
        <translation>Choose where copies go</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Move…</translation>
    </message>
    <message>
        <source>Copy, check, then delete them from %1</source>
        <translation>Copy, check, then delete them from %1</translation>
    </message>
    <message>
        <source>Copy them; they stay on %1</source>
        <translation>Copy them; they stay on %1</translation>
    </message>
    <message>
        <source>View Full Size</source>
        <translation>View Full Size</translation>
    </message>
    <message>
        <source>Unpick</source>
        <translation>Unpick</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Pick</translation>
    </message>
    <message>
        <source>Copy to “%1”</source>
        <translation>Copy to “%1”</translation>
    </message>
    <message>
        <source>Copy to Another Folder…</source>
        <translation>Copy to Another Folder…</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Choose Folder…</translation>
    </message>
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
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Convert HEIC photos to JPG (for Windows PCs)</source>
        <translation>Convert HEIC photos to JPG (for Windows PCs)</translation>
    </message>
    <message>
        <source>Choose where to copy the photos and videos. New Folder makes a new one.</source>
        <translation>Choose where to copy the photos and videos. New Folder makes a new one.</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Side by side: no drive or folder picked yet</extracomment>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Trust This Computer?</source>
        <translation>Trust This Computer?</translation>
    </message>
    <message>
        <source>Your settings and data will be accessible from this computer.</source>
        <translation>Your settings and data will be accessible from this computer.</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Trust</translation>
    </message>
    <message>
        <source>Don&apos;t Trust</source>
        <translation>Don&apos;t Trust</translation>
    </message>
    <message>
        <source>Unlock your %1</source>
        <translation>Unlock your %1</translation>
    </message>
    <message>
        <source>Then tap Trust and enter your passcode. Your photos and videos show up here right away.</source>
        <translation>Then tap Trust and enter your passcode. Your photos and videos show up here right away.</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Waiting for %1…</translation>
    </message>
    <message>
        <source>Only needed the first time you connect it to this computer.</source>
        <translation>Only needed the first time you connect it to this computer.</translation>
    </message>
    <message>
        <source>Check &amp; repair</source>
        <translation>Check &amp; repair</translation>
    </message>
    <message>
        <source>The system checks the drive&apos;s %1 file system (it&apos;s unmounted for a moment). If it finds problems, it can repair them.</source>
        <translation>The system checks the drive&apos;s %1 file system (it&apos;s unmounted for a moment). If it finds problems, it can repair them.</translation>
    </message>
    <message>
        <source>Tarsel checks the drive&apos;s NTFS structure without changing anything (it&apos;s unmounted for a moment). If it finds problems, it can fix the common ones: a damaged journal, a mismatched copy of the file table, a broken backup boot sector.</source>
        <translation>Tarsel checks the drive&apos;s NTFS structure without changing anything (it&apos;s unmounted for a moment). If it finds problems, it can fix the common ones: a damaged journal, a mismatched copy of the file table, a broken backup boot sector.</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>Couldn&apos;t finish</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>No problems found</translation>
    </message>
    <message>
        <source>The file system on %1 is in order.</source>
        <translation>The file system on %1 is in order.</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Problems found</translation>
    </message>
    <message>
        <source>A repair can fix them. Nothing has been changed yet. If the drive holds files you can&apos;t replace, copy them off first.</source>
        <translation>A repair can fix them. Nothing has been changed yet. If the drive holds files you can&apos;t replace, copy them off first.</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Repaired</translation>
    </message>
    <message>
        <source>The system repaired the file system.</source>
        <translation>The system repaired the file system.</translation>
    </message>
    <message>
        <source>The problems are fixed. Windows will also run its own full check (chkdsk) the next time the drive is connected to a PC; Tarsel opens it normally meanwhile.</source>
        <translation>The problems are fixed. Windows will also run its own full check (chkdsk) the next time the drive is connected to a PC; Tarsel opens it normally meanwhile.</translation>
    </message>
    <message>
        <source>Windows is paused on this drive</source>
        <translation>Windows is paused on this drive</translation>
    </message>
    <message>
        <source>Windows hibernated (Fast Startup) instead of shutting down, so nothing on the drive may be changed yet. Connect it to the PC, start Windows, then hold Shift while you click Shut Down. Tarsel can open it read-only meanwhile.</source>
        <translation>Windows hibernated (Fast Startup) instead of shutting down, so nothing on the drive may be changed yet. Connect it to the PC, start Windows, then hold Shift while you click Shut Down. Tarsel can open it read-only meanwhile.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>Clean up Mac files</source>
        <translation>Clean up Mac files</translation>
    </message>
    <message>
        <source>macOS leaves hidden files on the drives it uses: a “._” file next to many of your files, a “.DS_Store” file in folders, and its search index and logs at the top of the drive. Windows PCs, TVs and car stereos show them as extra files. Tarsel finds them and removes only those. Your own files are never touched.</source>
        <translation>macOS leaves hidden files on the drives it uses: a “._” file next to many of your files, a “.DS_Store” file in folders, and its search index and logs at the top of the drive. Windows PCs, TVs and car stereos show them as extra files. Tarsel finds them and removes only those. Your own files are never touched.</translation>
    </message>
    <message>
        <source>Looking through the drive…</source>
        <translation>Looking through the drive…</translation>
    </message>
    <message>
        <source>%1 items checked</source>
        <translation>%1 items checked</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Nothing to clean</translation>
    </message>
    <message>
        <source>There are no Mac files on %1.</source>
        <translation>There are no Mac files on %1.</translation>
    </message>
    <message>
        <source>Found on %1</source>
        <translation>Found on %1</translation>
    </message>
    <message>
        <source>Empty this drive&apos;s Trash too</source>
        <translation>Empty this drive&apos;s Trash too</translation>
    </message>
    <message>
        <source>“._” files</source>
        <translation>“._” files</translation>
    </message>
    <message>
        <source>“.DS_Store” files</source>
        <translation>“.DS_Store” files</translation>
    </message>
    <message>
        <source>macOS index and logs</source>
        <translation>macOS index and logs</translation>
    </message>
    <message>
        <source>This drive&apos;s Trash</source>
        <translation>This drive&apos;s Trash</translation>
    </message>
    <message>
        <source>1 hidden file that holds Mac-only details of your files</source>
        <translation>1 hidden file that holds Mac-only details of your files</translation>
    </message>
    <message>
        <source>%1 hidden files that hold Mac-only details of your files</source>
        <translation>%1 hidden files that hold Mac-only details of your files</translation>
    </message>
    <message>
        <source>1 file that remembers how a Mac showed a folder</source>
        <translation>1 file that remembers how a Mac showed a folder</translation>
    </message>
    <message>
        <source>%1 files that remember how a Mac showed a folder</source>
        <translation>%1 files that remember how a Mac showed a folder</translation>
    </message>
    <message>
        <source>1 folder where macOS keeps its search index and change log</source>
        <translation>1 folder where macOS keeps its search index and change log</translation>
    </message>
    <message>
        <source>%1 folders where macOS keeps its search index and change log</source>
        <translation>%1 folders where macOS keeps its search index and change log</translation>
    </message>
    <message>
        <source>Files moved to the Trash from this drive. Tick to empty it too.</source>
        <translation>Files moved to the Trash from this drive. Tick to empty it too.</translation>
    </message>
    <message>
        <source>Mac-only details kept in “._” files, such as tags set on a Mac, are lost on this drive. The files themselves stay as they are.</source>
        <translation>Mac-only details kept in “._” files, such as tags set on a Mac, are lost on this drive. The files themselves stay as they are.</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>Removing</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Place in the viewer: “3 of 120”</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Keep the drive connected until this finishes.</source>
        <translation>Keep the drive connected until this finishes.</translation>
    </message>
    <message>
        <source>Partly cleaned up</source>
        <translation>Partly cleaned up</translation>
    </message>
    <message>
        <source>Cleaned up</source>
        <translation>Cleaned up</translation>
    </message>
    <message>
        <source>Removed %1 items. %2 couldn&apos;t be removed: %3</source>
        <translation>Removed %1 items. %2 couldn&apos;t be removed: %3</translation>
    </message>
    <message>
        <source>Removed 1 item (%1).</source>
        <translation>Removed 1 item (%1).</translation>
    </message>
    <message>
        <source>Removed %1 items (%2).</source>
        <translation>Removed %1 items (%2).</translation>
    </message>
    <message>
        <source>macOS adds its index and log folders back while the drive is connected to a Mac. Eject it now to take it to a Windows PC, TV or car.</source>
        <translation>macOS adds its index and log folders back while the drive is connected to a Mac. Eject it now to take it to a Windows PC, TV or car.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Remove 1 item</source>
        <translation>Remove 1 item</translation>
    </message>
    <message>
        <source>Remove %1 items</source>
        <translation>Remove %1 items</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>Scan again</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Erase everything on this drive, including %1. This can&apos;t be undone.</source>
        <translation>Erase everything on this drive, including %1. This can&apos;t be undone.</translation>
    </message>
    <message>
        <source>Erase everything on “%1”. This can&apos;t be undone.</source>
        <translation>Erase everything on “%1”. This can&apos;t be undone.</translation>
    </message>
    <message>
        <source>Erase &amp; format</source>
        <translation>Erase &amp; format</translation>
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
        <translation>Switch on the Tarsel File System first (Settings ▸ System) to format as NTFS.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>The whole drive</source>
        <translation>The whole drive</translation>
    </message>
    <message>
        <source>Only “%1”</source>
        <translation>Only “%1”</translation>
    </message>
    <message>
        <source>Formatted as %1</source>
        <translation>Formatted as %1</translation>
    </message>
    <message>
        <source>“%1” is empty and ready to use.</source>
        <translation>“%1” is empty and ready to use.</translation>
    </message>
    <message>
        <source>Erase drive</source>
        <translation>Erase drive</translation>
    </message>
    <message>
        <source>Erase volume</source>
        <translation>Erase volume</translation>
    </message>
    <message>
        <source>Allow Tarsel&apos;s background helper, and checks and formats won&apos;t ask for your password again.</source>
        <translation>Allow Tarsel&apos;s background helper, and checks and formats won&apos;t ask for your password again.</translation>
    </message>
    <message>
        <source>To skip the password next time, turn on Tarsel&apos;s background helper. It asks for your password once.</source>
        <translation>To skip the password next time, turn on Tarsel&apos;s background helper. It asks for your password once.</translation>
    </message>
    <message>
        <source>Turn On Helper</source>
        <translation>Turn On Helper</translation>
    </message>
    <message>
        <source>Write</source>
        <comment>Speed test result</comment>
        <translation>Write</translation>
    </message>
    <message>
        <source>Read (existing files)</source>
        <comment>Speed test result</comment>
        <translation>Read (existing files)</translation>
    </message>
    <message>
        <source>Read</source>
        <comment>Speed test result</comment>
        <translation>Read</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Speed test</translation>
    </message>
    <message>
        <source>Tarsel writes a test file of up to 1 GB to the drive, reads it back and deletes it. Nothing else on the drive is touched. It takes up to half a minute.</source>
        <translation>Tarsel writes a test file of up to 1 GB to the drive, reads it back and deletes it. Nothing else on the drive is touched. It takes up to half a minute.</translation>
    </message>
    <message>
        <source>This drive is read-only, so Tarsel measures how fast it reads, using files already on it. Nothing is changed.</source>
        <translation>This drive is read-only, so Tarsel measures how fast it reads, using files already on it. Nothing is changed.</translation>
    </message>
    <message>
        <source>Writing</source>
        <comment>Speed test in progress</comment>
        <translation>Writing</translation>
    </message>
    <message>
        <source>Reading</source>
        <comment>Speed test in progress</comment>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Keep the drive connected until the test finishes.</source>
        <translation>Keep the drive connected until the test finishes.</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Test again</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Needs attention</translation>
    </message>
    <message>
        <source>Drag to make one side wider. Double-click for two equal sides.</source>
        <extracomment>Side by side: tooltip on the line between the two sides</extracomment>
        <translation>Drag to make one side wider. Double-click for two equal sides.</translation>
    </message>
    <message>
        <source>Drag this bar onto the other side to swap the two sides.</source>
        <extracomment>Side by side: tooltip on the bar at the top of each side</extracomment>
        <translation>Drag this bar onto the other side to swap the two sides.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button: go back to the previous folder</extracomment>
        <translation>Back</translation>
    </message>
    <message>
        <source>Enclosing folder (Ctrl+Up)</source>
        <translation>Enclosing folder (Ctrl+Up)</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Button: resume the copy</comment>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Button: pause the copy</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>Button: stop the copy</comment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button: close the finished copy&apos;s row</comment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Install Anyway</source>
        <translation>Install Anyway</translation>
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
        <source>This drive is read-only</source>
        <translation>This drive is read-only</translation>
    </message>
    <message>
        <source>Files can&apos;t be copied to it.</source>
        <translation>Files can&apos;t be copied to it.</translation>
    </message>
    <message>
        <source>A drive is in use.</source>
        <translation>A drive is in use.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source> · Connected by USB</source>
        <translation> · Connected by USB</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>“%1” is read-only</source>
        <translation>“%1” is read-only</translation>
    </message>
    <message>
        <source>Open a folder you can write to on the right.</source>
        <translation>Open a folder you can write to on the right.</translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Unknown date</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>%1 · on %2</source>
        <comment>A folder on a drive: “Holiday · on USB DRIVE”</comment>
        <translation>%1 · on %2</translation>
    </message>
    <message>
        <source>1 photo or video</source>
        <translation>1 photo or video</translation>
    </message>
    <message>
        <source>Pick photos and videos to copy</source>
        <translation>Pick photos and videos to copy</translation>
    </message>
    <message>
        <source>%1 picked · %2</source>
        <translation>%1 picked · %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>Copy %1 to %2</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>Copy to %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copy %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Move %1 to “%2”?</source>
        <translation>Move %1 to “%2”?</translation>
    </message>
    <message>
        <source>Tarsel copies them, checks each copy, then deletes them from %1. Anything that&apos;s already there, or whose copy can&apos;t be checked, stays on %1.</source>
        <translation>Tarsel copies them, checks each copy, then deletes them from %1. Anything that&apos;s already there, or whose copy can&apos;t be checked, stays on %1.</translation>
    </message>
    <message>
        <source>For Windows and exFAT drives</source>
        <translation>For Windows and exFAT drives</translation>
    </message>
    <message>
        <source>Mount the drive first</source>
        <translation>Mount the drive first</translation>
    </message>
    <message>
        <source>Hidden ._ and .DS_Store files</source>
        <translation>Hidden ._ and .DS_Store files</translation>
    </message>
    <message>
        <source>Needs Read &amp; Write</source>
        <translation>Needs Read &amp; Write</translation>
    </message>
    <message>
        <source>How fast it reads and writes</source>
        <translation>How fast it reads and writes</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>Disk health</translation>
    </message>
    <message>
        <source>What the drive says about itself</source>
        <translation>What the drive says about itself</translation>
    </message>
    <message>
        <source>Find and fix file-system errors</source>
        <translation>Find and fix file-system errors</translation>
    </message>
    <message>
        <source>NTFS, exFAT and FAT32</source>
        <translation>NTFS, exFAT and FAT32</translation>
    </message>
    <message>
        <source>%1 Measured with %2 of data.</source>
        <comment>%1 is a film sentence</comment>
        <translation>%1 Measured with %2 of data.</translation>
    </message>
    <message>
        <source>%1 Measured with %2 of data; the test file is deleted.</source>
        <comment>%1 is a film sentence</comment>
        <translation>%1 Measured with %2 of data; the test file is deleted.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>There aren&apos;t enough files on this drive to measure its read speed (at least 32 MB is needed).</source>
        <translation>There aren&apos;t enough files on this drive to measure its read speed (at least 32 MB is needed).</translation>
    </message>
    <message>
        <source>Not enough memory for the speed test.</source>
        <translation>Not enough memory for the speed test.</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t create a test file on this drive (%1).</source>
        <translation>Tarsel couldn&apos;t create a test file on this drive (%1).</translation>
    </message>
    <message>
        <source>Writing the test file failed (%1).</source>
        <translation>Writing the test file failed (%1).</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t open its test file again (%1).</source>
        <translation>Tarsel couldn&apos;t open its test file again (%1).</translation>
    </message>
    <message>
        <source>Reading the test file failed (%1).</source>
        <translation>Reading the test file failed (%1).</translation>
    </message>
    <message>
        <source>The system hasn&apos;t registered Tarsel yet. Move Tarsel to %1 and open it again.</source>
        <translation>The system hasn&apos;t registered Tarsel yet. Move Tarsel to %1 and open it again.</translation>
    </message>
    <message>
        <source>Allowed · v%1</source>
        <translation>Allowed · v%1</translation>
    </message>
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
    <message>
        <source>Tarsel is still copying files to %1.</source>
        <translation>Tarsel is still copying files to %1.</translation>
    </message>
    <message>
        <source>%1 is in use.</source>
        <translation>%1 is in use.</translation>
    </message>
    <message>
        <source>Tarsel&apos;s helper stopped. Try again; if it keeps stopping, turn it on again in Setup.</source>
        <translation>Tarsel&apos;s helper stopped. Try again; if it keeps stopping, turn it on again in Setup.</translation>
    </message>
    <message>
        <source>The Tarsel helper didn&apos;t respond in time.</source>
        <translation>The Tarsel helper didn&apos;t respond in time.</translation>
    </message>
    <message>
        <source>The Tarsel helper sent an empty response.</source>
        <translation>The Tarsel helper sent an empty response.</translation>
    </message>
    <message>
        <source>The helper is out of date (protocol %1). It will update after it restarts.</source>
        <translation>The helper is out of date (protocol %1). It will update after it restarts.</translation>
    </message>
    <message>
        <source>Windows PCs, and computers with Tarsel. Best for Windows drives.</source>
        <translation>Windows PCs, and computers with Tarsel. Best for Windows drives.</translation>
    </message>
    <message>
        <source>Linux and Windows without extra software, most TVs and cameras.</source>
        <translation>Linux and Windows without extra software, most TVs and cameras.</translation>
    </message>
    <message>
        <source>The oldest devices. Files can&apos;t be larger than 4 GB.</source>
        <translation>The oldest devices. Files can&apos;t be larger than 4 GB.</translation>
    </message>
    <message>
        <source>Macs only (macOS 10.13 or later).</source>
        <translation>Macs only (macOS 10.13 or later).</translation>
    </message>
    <message>
        <source>Older Macs and Time Machine on older macOS.</source>
        <translation>Older Macs and Time Machine on older macOS.</translation>
    </message>
    <message>
        <source>Repairing…</source>
        <translation>Repairing…</translation>
    </message>
    <message>
        <source>Unmounting…</source>
        <translation>Unmounting…</translation>
    </message>
    <message>
        <source>Mounting again…</source>
        <translation>Mounting again…</translation>
    </message>
    <message>
        <source>Checking the drive…</source>
        <translation>Checking the drive…</translation>
    </message>
    <message>
        <source>Tarsel only erases external drives.</source>
        <translation>Tarsel only erases external drives.</translation>
    </message>
    <message>
        <source>Erasing…</source>
        <translation>Erasing…</translation>
    </message>
    <message>
        <source>The drive was erased, but Tarsel couldn&apos;t find its new partition. Erase it again.</source>
        <translation>The drive was erased, but Tarsel couldn&apos;t find its new partition. Erase it again.</translation>
    </message>
    <message>
        <source>Writing NTFS…</source>
        <translation>Writing NTFS…</translation>
    </message>
    <message>
        <source>The drive was erased, but NTFS wasn&apos;t written because the password request was closed. Run Erase &amp; format again to finish.</source>
        <translation>The drive was erased, but NTFS wasn&apos;t written because the password request was closed. Run Erase &amp; format again to finish.</translation>
    </message>
    <message>
        <source>The drive was erased, but NTFS wasn&apos;t written: the system didn&apos;t let Tarsel open it. Run Erase &amp; format again to finish.</source>
        <translation>The drive was erased, but NTFS wasn&apos;t written: the system didn&apos;t let Tarsel open it. Run Erase &amp; format again to finish.</translation>
    </message>
    <message>
        <source>The drive was erased, but Tarsel couldn&apos;t write NTFS to it. Run Erase &amp; format again to finish.</source>
        <translation>The drive was erased, but Tarsel couldn&apos;t write NTFS to it. Run Erase &amp; format again to finish.</translation>
    </message>
    <message>
        <source>Mounting…</source>
        <translation>Mounting…</translation>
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
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>Thunderbolt or NVMe class: about as fast as external storage gets.</source>
        <translation>Thunderbolt or NVMe class: about as fast as external storage gets.</translation>
    </message>
    <message>
        <source>External SSD class: fast for photos, video and big copies.</source>
        <translation>External SSD class: fast for photos, video and big copies.</translation>
    </message>
    <message>
        <source>USB 3 class: typical of hard drives and good flash drives.</source>
        <translation>USB 3 class: typical of hard drives and good flash drives.</translation>
    </message>
    <message>
        <source>USB 2 or slow flash class. If the drive should be faster, try another cable or port.</source>
        <translation>USB 2 or slow flash class. If the drive should be faster, try another cable or port.</translation>
    </message>
    <message>
        <source>Very slow. Try another cable or port; a drive this slow may be wearing out.</source>
        <translation>Very slow. Try another cable or port; a drive this slow may be wearing out.</translation>
    </message>
    <message>
        <source>A 4 GB film copies to this drive in about %1 and from it in about %2.</source>
        <translation>A 4 GB film copies to this drive in about %1 and from it in about %2.</translation>
    </message>
    <message>
        <source>A 4 GB film copies to this drive in about %1.</source>
        <translation>A 4 GB film copies to this drive in about %1.</translation>
    </message>
    <message>
        <source>A 4 GB film copies from this drive in about %1.</source>
        <translation>A 4 GB film copies from this drive in about %1.</translation>
    </message>
    <message>
        <source>Can&apos;t open the destination</source>
        <translation>Can&apos;t open the destination</translation>
    </message>
    <message>
        <source>%1 isn&apos;t available any more.</source>
        <translation>%1 isn&apos;t available any more.</translation>
    </message>
    <message>
        <source>Can&apos;t copy a folder into itself</source>
        <translation>Can&apos;t copy a folder into itself</translation>
    </message>
    <message>
        <source>%1 can&apos;t go inside itself.</source>
        <translation>%1 can&apos;t go inside itself.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>%1 items with the same names already exist in %2.</source>
        <translation>%1 items with the same names already exist in %2.</translation>
    </message>
    <message>
        <source>You chose more than one item named %1.</source>
        <translation>You chose more than one item named %1.</translation>
    </message>
    <message>
        <source>An item named %1 already exists in %2.</source>
        <translation>An item named %1 already exists in %2.</translation>
    </message>
    <message>
        <source>Items you chose share a name, so one can&apos;t replace another.</source>
        <translation>Items you chose share a name, so one can&apos;t replace another.</translation>
    </message>
    <message>
        <source>Replacing %1 would delete what you&apos;re moving.</source>
        <translation>Replacing %1 would delete what you&apos;re moving.</translation>
    </message>
    <message>
        <source>Replacing %1 would delete what you&apos;re copying.</source>
        <translation>Replacing %1 would delete what you&apos;re copying.</translation>
    </message>
    <message>
        <source>Replace it, keep both, or skip it?</source>
        <translation>Replace it, keep both, or skip it?</translation>
    </message>
    <message>
        <source>%1 Keep both, or skip it?</source>
        <translation>%1 Keep both, or skip it?</translation>
    </message>
    <message>
        <source>%1. Replace them, keep both, or skip them?</source>
        <translation>%1. Replace them, keep both, or skip them?</translation>
    </message>
    <message>
        <source>%1. %2 Keep both, or skip them?</source>
        <translation>%1. %2 Keep both, or skip them?</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Keep Both</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Some items couldn&apos;t be moved</source>
        <translation>Some items couldn&apos;t be moved</translation>
    </message>
    <message>
        <source>%1 is too big for %2</source>
        <translation>%1 is too big for %2</translation>
    </message>
    <message>
        <source>%1 files are too big for %2</source>
        <translation>%1 files are too big for %2</translation>
    </message>
    <message>
        <source>%1 is formatted as FAT32, which can&apos;t hold files of 4 GB or more. To copy them, the drive would need to be exFAT (a disk utility can erase it as exFAT, which deletes what&apos;s on it).</source>
        <translation>%1 is formatted as FAT32, which can&apos;t hold files of 4 GB or more. To copy them, the drive would need to be exFAT (a disk utility can erase it as exFAT, which deletes what&apos;s on it).</translation>
    </message>
    <message>
        <source>Copy the Rest</source>
        <translation>Copy the Rest</translation>
    </message>
    <message>
        <source>1 file over 4 GB was skipped</source>
        <translation>1 file over 4 GB was skipped</translation>
    </message>
    <message>
        <source>%1 files over 4 GB were skipped</source>
        <translation>%1 files over 4 GB were skipped</translation>
    </message>
    <message>
        <source>Not enough space on %1</source>
        <translation>Not enough space on %1</translation>
    </message>
    <message>
        <source>This needs %1, and %2 has %3 free. Free up some space, or copy fewer items.</source>
        <translation>This needs %1, and %2 has %3 free. Free up some space, or copy fewer items.</translation>
    </message>
    <message>
        <source>1 original was kept, as some files in it weren&apos;t copied</source>
        <translation>1 original was kept, as some files in it weren&apos;t copied</translation>
    </message>
    <message>
        <source>%1 originals were kept, as some files in them weren&apos;t copied</source>
        <translation>%1 originals were kept, as some files in them weren&apos;t copied</translation>
    </message>
    <message>
        <source>1 original couldn&apos;t be removed</source>
        <translation>1 original couldn&apos;t be removed</translation>
    </message>
    <message>
        <source>%1 originals couldn&apos;t be removed</source>
        <translation>%1 originals couldn&apos;t be removed</translation>
    </message>
    <message>
        <source>%1 was unplugged</source>
        <translation>%1 was unplugged</translation>
    </message>
    <message>
        <source>Always eject a drive before unplugging it. %1 had been copied. Plug it back in and copy again, choosing Skip for the items that already arrived.</source>
        <translation>Always eject a drive before unplugging it. %1 had been copied. Plug it back in and copy again, choosing Skip for the items that already arrived.</translation>
    </message>
    <message>
        <source>The folder that was only partly copied is now called %1; delete it once the copy is done.</source>
        <translation>The folder that was only partly copied is now called %1; delete it once the copy is done.</translation>
    </message>
    <message>
        <source>%1 was only partly copied: delete it before copying again.</source>
        <translation>%1 was only partly copied: delete it before copying again.</translation>
    </message>
    <message>
        <source>%1 was unplugged during the copy</source>
        <translation>%1 was unplugged during the copy</translation>
    </message>
    <message>
        <source>The originals are still where they were.</source>
        <translation>The originals are still where they were.</translation>
    </message>
    <message>
        <source>An item couldn&apos;t be replaced</source>
        <translation>An item couldn&apos;t be replaced</translation>
    </message>
    <message>
        <source>%1 items couldn&apos;t be replaced</source>
        <translation>%1 items couldn&apos;t be replaced</translation>
    </message>
    <message>
        <source>A copy didn&apos;t match its original</source>
        <translation>A copy didn&apos;t match its original</translation>
    </message>
    <message>
        <source>A copy couldn&apos;t be checked</source>
        <translation>A copy couldn&apos;t be checked</translation>
    </message>
    <message>
        <source>Tarsel read %1 back from %2 and it wasn&apos;t the same as the original, so the copy was deleted. This usually means a loose cable or a failing drive, or the original was changing while it was copied.</source>
        <translation>Tarsel read %1 back from %2 and it wasn&apos;t the same as the original, so the copy was deleted. This usually means a loose cable or a failing drive, or the original was changing while it was copied.</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t read %1 back to check it: %2 The copy was deleted, as it couldn&apos;t be confirmed.</source>
        <translation>Tarsel couldn&apos;t read %1 back to check it: %2 The copy was deleted, as it couldn&apos;t be confirmed.</translation>
    </message>
    <message>
        <source>The folder it was in is now called %1, with the files that did match.</source>
        <translation>The folder it was in is now called %1, with the files that did match.</translation>
    </message>
    <message>
        <source>1 item before it was copied and checked.</source>
        <translation>1 item before it was copied and checked.</translation>
    </message>
    <message>
        <source>%1 items before it were copied and checked.</source>
        <translation>%1 items before it were copied and checked.</translation>
    </message>
    <message>
        <source>Nothing that didn&apos;t match was moved: its original is still where it was.</source>
        <translation>Nothing that didn&apos;t match was moved: its original is still where it was.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make a new folder</source>
        <translation>Couldn&apos;t make a new folder</translation>
    </message>
    <message>
        <source>Couldn&apos;t rename “%1”</source>
        <translation>Couldn&apos;t rename “%1”</translation>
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
    <message>
        <source>Delete %1 right away?</source>
        <translation>Delete %1 right away?</translation>
    </message>
    <message>
        <source>Delete these %1 items right away?</source>
        <translation>Delete these %1 items right away?</translation>
    </message>
    <message>
        <source>You can&apos;t undo this.</source>
        <translation>You can&apos;t undo this.</translation>
    </message>
    <message>
        <source>Some items couldn&apos;t be deleted</source>
        <translation>Some items couldn&apos;t be deleted</translation>
    </message>
    <message>
        <source>A name can&apos;t contain “/” or start with a dot.</source>
        <translation>A name can&apos;t contain “/” or start with a dot.</translation>
    </message>
    <message>
        <source>%1 is already taken. Please choose a different name.</source>
        <translation>%1 is already taken. Please choose a different name.</translation>
    </message>
    <message>
        <source>Can&apos;t compress items from different folders</source>
        <translation>Can&apos;t compress items from different folders</translation>
    </message>
    <message>
        <source>Choose items that are all in the same folder, then try again.</source>
        <translation>Choose items that are all in the same folder, then try again.</translation>
    </message>
    <message>
        <source>Couldn&apos;t compress the items</source>
        <translation>Couldn&apos;t compress the items</translation>
    </message>
    <message>
        <source>Always eject a drive before unplugging it. Plug it back in and try again.</source>
        <translation>Always eject a drive before unplugging it. Plug it back in and try again.</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>Copied %1 to %2</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>Copying %1 to %2</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>Moved %1 to %2</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>Moving %1 to %2</translation>
    </message>
    <message>
        <source>Imported %1 to %2</source>
        <translation>Imported %1 to %2</translation>
    </message>
    <message>
        <source>Importing %1 to %2</source>
        <translation>Importing %1 to %2</translation>
    </message>
    <message>
        <source>Compressed %1</source>
        <translation>Compressed %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Compressing %1</translation>
    </message>
    <message>
        <source>Getting ready…</source>
        <translation>Getting ready…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>transfer.status.done</source>
        <translation>transfer.status.done</translation>
    </message>
    <message>
        <source>%1 · done</source>
        <translation>%1 · done</translation>
    </message>
    <message>
        <source>every file checked</source>
        <translation>every file checked</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Working…</translation>
    </message>
    <message>
        <source>Checking · %1 of %2</source>
        <translation>Checking · %1 of %2</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Paused · %1</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy “%1”: %2</source>
        <translation>Couldn&apos;t copy “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” didn&apos;t match the original after copying, so the copy was deleted.</source>
        <translation>“%1” didn&apos;t match the original after copying, so the copy was deleted.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check “%1”: %2</source>
        <translation>Couldn&apos;t check “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” already exists there.</source>
        <translation>“%1” already exists there.</translation>
    </message>
    <message>
        <source>Tarsel isn&apos;t allowed to change this item.</source>
        <translation>Tarsel isn&apos;t allowed to change this item.</translation>
    </message>
    <message>
        <source>The item isn&apos;t there any more.</source>
        <translation>The item isn&apos;t there any more.</translation>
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
        <source>The name has characters this drive can&apos;t store (\ / : * ? &quot; &lt; &gt; |).</source>
        <translation>The name has characters this drive can&apos;t store (\ / : * ? &quot; &lt; &gt; |).</translation>
    </message>
    <message>
        <source>The file is too big for this drive&apos;s format (FAT32 can&apos;t hold files of 4 GB or more).</source>
        <translation>The file is too big for this drive&apos;s format (FAT32 can&apos;t hold files of 4 GB or more).</translation>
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
    <message>
        <source>“%1”: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>The new copy is called “%1”.</source>
        <translation>The new copy is called “%1”.</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date Modified</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calculating…</translation>
    </message>
    <message>
        <source>%1 (some items couldn&apos;t be read)</source>
        <translation>%1 (some items couldn&apos;t be read)</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>%1 of %2 selected</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%1 free of %2</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>the other side is read-only</source>
        <translation>the other side is read-only</translation>
    </message>
    <message>
        <source>Copy %1 to the other side</source>
        <translation>Copy %1 to the other side</translation>
    </message>
    <message>
        <source>Copy to the other side</source>
        <translation>Copy to the other side</translation>
    </message>
    <message>
        <source>The connection to %1 closed. Unplug it and plug it in again.</source>
        <translation>The connection to %1 closed. Unplug it and plug it in again.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>A folder on a drive</comment>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t there any more</source>
        <translation>“%1” isn&apos;t there any more</translation>
    </message>
    <message>
        <source>Choose another folder and try again.</source>
        <translation>Choose another folder and try again.</translation>
    </message>
    <message>
        <source>Photos can&apos;t be copied to it.</source>
        <translation>Photos can&apos;t be copied to it.</translation>
    </message>
    <message>
        <source>“%1” is over 4 GB, too big for FAT32</source>
        <translation>“%1” is over 4 GB, too big for FAT32</translation>
    </message>
    <message>
        <source>Not enough space on %1: this needs %2, and there&apos;s %3 free.</source>
        <translation>Not enough space on %1: this needs %2, and there&apos;s %3 free.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to “%1”: %2</source>
        <translation>Couldn&apos;t copy to “%1”: %2</translation>
    </message>
    <message>
        <source>“%1”: it couldn&apos;t be saved in “%2”</source>
        <translation>“%1”: it couldn&apos;t be saved in “%2”</translation>
    </message>
    <message>
        <source>1 was already there</source>
        <comment>One photo or video was already in the folder</comment>
        <translation>1 was already there</translation>
    </message>
    <message>
        <source>%1 were already there</source>
        <comment>Photos and videos already in the folder</comment>
        <translation>%1 were already there</translation>
    </message>
    <message>
        <source>%1 stayed on %2</source>
        <comment>Photos left on the phone: “3 stayed on iPhone”</comment>
        <translation>%1 stayed on %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy %1.</source>
        <translation>Couldn&apos;t copy %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy %1 and %2 more.</source>
        <translation>Couldn&apos;t copy %1 and %2 more.</translation>
    </message>
    <message>
        <source>Copied %1 of %2. %3</source>
        <translation>Copied %1 of %2. %3</translation>
    </message>
    <message>
        <source>%1 was disconnected. %2 of %3 were copied.</source>
        <translation>%1 was disconnected. %2 of %3 were copied.</translation>
    </message>
    <message>
        <source>The system didn&apos;t accept the change. You can set it in your desktop&apos;s startup applications.</source>
        <translation>The system didn&apos;t accept the change. You can set it in your desktop&apos;s startup applications.</translation>
    </message>
    <message>
        <source>The system didn&apos;t keep Tarsel as a login item. Add it in your desktop&apos;s startup applications.</source>
        <translation>The system didn&apos;t keep Tarsel as a login item. Add it in your desktop&apos;s startup applications.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Need help?</translation>
    </message>
    <message>
        <source>Open the setup guide on %1</source>
        <translation>Open the setup guide on %1</translation>
    </message>
    <message>
        <source>View as list (Ctrl+1)</source>
        <translation>View as list (Ctrl+1)</translation>
    </message>
    <message>
        <source>View as icons (Ctrl+2)</source>
        <translation>View as icons (Ctrl+2)</translation>
    </message>
    <message>
        <source>Side by side: two folders next to each other, to copy between them (%1)</source>
        <translation>Side by side: two folders next to each other, to copy between them (%1)</translation>
    </message>
    <message>
        <source>Just the photos and videos</source>
        <translation>Just the photos and videos</translation>
    </message>
    <message>
        <source>Side by side: a folder next to the phone, to drag photos into (%1)</source>
        <translation>Side by side: a folder next to the phone, to drag photos into (%1)</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Search %1</translation>
    </message>
    <message>
        <source>Search this folder; press Return to search the whole drive</source>
        <translation>Search this folder; press Return to search the whole drive</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <source>Copy what&apos;s picked on one side into the folder open on the other. Dragging across copies too; hold Shift while dragging to move instead.</source>
        <translation>Copy what&apos;s picked on one side into the folder open on the other. Dragging across copies too; hold Shift while dragging to move instead.</translation>
    </message>
    <message>
        <source>Paste the copied files here (Ctrl+V)</source>
        <translation>Paste the copied files here (Ctrl+V)</translation>
    </message>
    <message>
        <source>Close side by side (%1)</source>
        <translation>Close side by side (%1)</translation>
    </message>
    <message>
        <source>Couldn&apos;t open “%1”.</source>
        <translation>Couldn&apos;t open “%1”.</translation>
    </message>
    <message>
        <source>Previous (←)</source>
        <translation>Previous (←)</translation>
    </message>
    <message>
        <source>Next (→)</source>
        <translation>Next (→)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Open in its app</source>
        <translation>Open in its app</translation>
    </message>
    <message>
        <source>Close (Space or Esc)</source>
        <translation>Close (Space or Esc)</translation>
    </message>
    <message>
        <source>Model</source>
        <comment>A drive&apos;s model name</comment>
        <translation>Model</translation>
    </message>
    <message>
        <source>Asking the drive…</source>
        <translation>Asking the drive…</translation>
    </message>
    <message>
        <source>Verified</source>
        <comment>SMART status of a drive</comment>
        <translation>Verified</translation>
    </message>
    <message>
        <source>Failing</source>
        <comment>SMART status of a drive</comment>
        <translation>Failing</translation>
    </message>
    <message>
        <source>the drive raised a critical warning</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>the drive raised a critical warning</translation>
    </message>
    <message>
        <source>the system reports its self-check as failing</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>the system reports its self-check as failing</translation>
    </message>
    <message>
        <source>it&apos;s running hot (%1 °C)</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>it&apos;s running hot (%1 °C)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>it has used up its rated life</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>it has used up its rated life</translation>
    </message>
    <message>
        <source>most of its rated life is used</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>most of its rated life is used</translation>
    </message>
    <message>
        <source>Life left</source>
        <translation>Life left</translation>
    </message>
    <message>
        <source>it&apos;s running out of spare blocks</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>it&apos;s running out of spare blocks</translation>
    </message>
    <message>
        <source>Spare blocks</source>
        <translation>Spare blocks</translation>
    </message>
    <message>
        <source>it has recorded %1 data errors</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>it has recorded %1 data errors</translation>
    </message>
    <message>
        <source>Data errors</source>
        <translation>Data errors</translation>
    </message>
    <message>
        <source>Data written</source>
        <translation>Data written</translation>
    </message>
    <message>
        <source>Powered on</source>
        <translation>Powered on</translation>
    </message>
    <message>
        <source>Unsafe shutdowns</source>
        <translation>Unsafe shutdowns</translation>
    </message>
    <message>
        <source>SMART status</source>
        <translation>SMART status</translation>
    </message>
    <message>
        <source>This drive needs attention</source>
        <translation>This drive needs attention</translation>
    </message>
    <message>
        <source>The drive reports that %1. Copy everything you want to keep off it now.</source>
        <translation>The drive reports that %1. Copy everything you want to keep off it now.</translation>
    </message>
    <message>
        <source>Working, worth keeping an eye on</source>
        <translation>Working, worth keeping an eye on</translation>
    </message>
    <message>
        <source>The drive works, but %1. Keep a backup of anything important on it.</source>
        <translation>The drive works, but %1. Keep a backup of anything important on it.</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Healthy</translation>
    </message>
    <message>
        <source>The drive&apos;s own health log shows no problems.</source>
        <translation>The drive&apos;s own health log shows no problems.</translation>
    </message>
    <message>
        <source>This drive reports it&apos;s failing</source>
        <translation>This drive reports it&apos;s failing</translation>
    </message>
    <message>
        <source>The drive&apos;s own self-check says it&apos;s failing. Copy everything you want to keep off it now, then replace it.</source>
        <translation>The drive&apos;s own self-check says it&apos;s failing. Copy everything you want to keep off it now, then replace it.</translation>
    </message>
    <message>
        <source>The drive&apos;s own self-check passes. It doesn&apos;t share more detail with your computer.</source>
        <translation>The drive&apos;s own self-check passes. It doesn&apos;t share more detail with your computer.</translation>
    </message>
    <message>
        <source>Health data isn&apos;t available for this drive</source>
        <translation>Health data isn&apos;t available for this drive</translation>
    </message>
    <message>
        <source>Most USB drives and adapters don&apos;t pass health data on to your computer. That&apos;s normal and doesn&apos;t mean anything is wrong. A speed test shows whether the drive still performs as it should.</source>
        <translation>Most USB drives and adapters don&apos;t pass health data on to your computer. That&apos;s normal and doesn&apos;t mean anything is wrong. A speed test shows whether the drive still performs as it should.</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 hours</translation>
    </message>
    <message>
        <source>%1 hours (%2 days)</source>
        <translation>%1 hours (%2 days)</translation>
    </message>
    <message>
        <source>%1 hours (%2 years)</source>
        <translation>%1 hours (%2 years)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>Joins the last item of a list to the others: “A, B and C”</comment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Choose what to show on this side</source>
        <translation>Choose what to show on this side</translation>
    </message>
    <message>
        <source>Tarsel needs an administrator to turn on its background helper.</source>
        <translation>Tarsel needs an administrator to turn on its background helper.</translation>
    </message>
    <message>
        <source>Restarting the helper (up to 2 minutes)…</source>
        <translation>Restarting the helper (up to 2 minutes)…</translation>
    </message>
    <message>
        <source>Restart your computer to finish updating Tarsel. The system starts using the new Tarsel File System after a restart.</source>
        <translation>Restart your computer to finish updating Tarsel. The system starts using the new Tarsel File System after a restart.</translation>
    </message>
    <message>
        <source>Tarsel File System isn&apos;t installed yet. Choose Try Again and enter an administrator&apos;s password.</source>
        <translation>Tarsel File System isn&apos;t installed yet. Choose Try Again and enter an administrator&apos;s password.</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Turned on</translation>
    </message>
    <message>
        <source>Turn on Tarsel File System in Settings</source>
        <translation>Turn on Tarsel File System in Settings</translation>
    </message>
    <message>
        <source>Allow Tarsel to run in the background</source>
        <translation>Allow Tarsel to run in the background</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update. The previous version&apos;s helper is still running.</source>
        <translation>Restart your computer to finish the update. The previous version&apos;s helper is still running.</translation>
    </message>
    <message>
        <source>The helper is allowed but not responding.</source>
        <translation>The helper is allowed but not responding.</translation>
    </message>
    <message>
        <source>Connecting to helper…</source>
        <translation>Connecting to helper…</translation>
    </message>
    <message>
        <source>Waiting for an administrator&apos;s password…</source>
        <translation>Waiting for an administrator&apos;s password…</translation>
    </message>
    <message>
        <source>Turning on the file system extension timed out.</source>
        <translation>Turning on the file system extension timed out.</translation>
    </message>
    <message>
        <source>Registering helper…</source>
        <translation>Registering helper…</translation>
    </message>
    <message>
        <source>Allow Tarsel to run in the background, then come back.</source>
        <translation>Allow Tarsel to run in the background, then come back.</translation>
    </message>
    <message>
        <source>Helper approval timed out.</source>
        <translation>Helper approval timed out.</translation>
    </message>
    <message>
        <source>The helper didn&apos;t respond.</source>
        <translation>The helper didn&apos;t respond.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to DiskArbitration.</source>
        <translation>Couldn&apos;t connect to DiskArbitration.</translation>
    </message>
    <message>
        <source>Tarsel File System is switched off.</source>
        <translation>Tarsel File System is switched off.</translation>
    </message>
    <message>
        <source>Wait for it to finish, then try again.</source>
        <translation>Wait for it to finish, then try again.</translation>
    </message>
    <message>
        <source>Tarsel wants to turn on Tarsel File System.</source>
        <translation>Tarsel wants to turn on Tarsel File System.</translation>
    </message>
    <message>
        <source>Tarsel File System couldn&apos;t be turned on.</source>
        <translation>Tarsel File System couldn&apos;t be turned on.</translation>
    </message>
    <message>
        <source>The system couldn&apos;t start the Tarsel File System.</source>
        <translation>The system couldn&apos;t start the Tarsel File System.</translation>
    </message>
    <message>
        <source>Tarsel needs its background helper to enable write access on this computer.</source>
        <translation>Tarsel needs its background helper to enable write access on this computer.</translation>
    </message>
    <message>
        <source>Lets your computer read and write NTFS drives</source>
        <translation>Lets your computer read and write NTFS drives</translation>
    </message>
    <message>
        <source>Switches drives to Tarsel automatically</source>
        <translation>Switches drives to Tarsel automatically</translation>
    </message>
    <message>
        <source>Tarsel includes its own NTFS file system, built on FUSE. Nothing else gets installed. An administrator turns it on once.</source>
        <translation>Tarsel includes its own NTFS file system, built on FUSE. Nothing else gets installed. An administrator turns it on once.</translation>
    </message>
    <message>
        <source>On older systems, the system&apos;s own read-only driver sometimes opens NTFS drives first. Tarsel&apos;s helper hands them over to Tarsel automatically, so you never type a password. The system asks you to allow it once.</source>
        <translation>On older systems, the system&apos;s own read-only driver sometimes opens NTFS drives first. Tarsel&apos;s helper hands them over to Tarsel automatically, so you never type a password. The system asks you to allow it once.</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Status: this requirement is met</comment>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Not checked</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Not set up</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Starting…</translation>
    </message>
    <message>
        <source>Free space can&apos;t be read: this drive&apos;s folder is closed to you.</source>
        <translation>Free space can&apos;t be read: this drive&apos;s folder is closed to you.</translation>
    </message>
</context>
</TS>
