<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
  <context>
    <name>Velmora</name>
    <message>
      <source>%1$@ to %2$@</source>
      <translation>%1$@ to %2$@</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ less than usual.</source>
      <translation>%1$@ took %2$@ less than usual.</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ more than usual.</source>
      <translation>%1$@ took %2$@ more than usual.</translation>
    </message>
    <message>
      <source>%1$d more under a minute, %2$@ in all</source>
      <translation>%1$d more under a minute, %2$@ in all</translation>
    </message>
    <message>
      <source>%@ %@</source>
      <translation>%@ %@</translation>
    </message>
    <message>
      <source>%@ a day</source>
      <translation>%@ a day</translation>
    </message>
    <message>
      <source>%@ asleep</source>
      <translation>%@ asleep</translation>
    </message>
    <message>
      <source>%@ in hidden apps</source>
      <translation>%@ in hidden apps</translation>
    </message>
    <message>
      <source>%@ is hidden.</source>
      <translation>%@ is hidden.</translation>
    </message>
    <message>
      <source>%@ is shown again.</source>
      <translation>%@ is shown again.</translation>
    </message>
    <message>
      <source>%@ less</source>
      <translation>%@ less</translation>
    </message>
    <message>
      <source>%@ less than usual</source>
      <translation>%@ less than usual</translation>
    </message>
    <message>
      <source>%@ more</source>
      <translation>%@ more</translation>
    </message>
    <message>
      <source>%@ more than usual</source>
      <translation>%@ more than usual</translation>
    </message>
    <message>
      <source>%@ moving</source>
      <translation>%@ moving</translation>
    </message>
    <message>
      <source>%@ of %@ at the Mac</source>
      <translation>%@ of %@ at the computer</translation>
    </message>
    <message>
      <source>%@ of waking hours</source>
      <translation>%@ of waking hours</translation>
    </message>
    <message>
      <source>%@ off screen</source>
      <translation>%@ off screen</translation>
    </message>
    <message>
      <source>%@ on screens</source>
      <translation>%@ on screens</translation>
    </message>
    <message>
      <source>%@ steps</source>
      <translation>%@ steps</translation>
    </message>
    <message>
      <source>%@, %@.</source>
      <translation>%@, %@.</translation>
    </message>
    <message>
      <source>%@: %@ less a day than %@</source>
      <translation>%@: %@ less a day than %@</translation>
    </message>
    <message>
      <source>%@: %@ more a day than %@</source>
      <translation>%@: %@ more a day than %@</translation>
    </message>
    <message numerus="yes">
      <source>%d apps</source>
      <translation>
        <numerusform>%d app</numerusform>
        <numerusform>%d apps</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d apps on your other devices</source>
      <translation>
        <numerusform>%d app on your other devices</numerusform>
        <numerusform>%d apps on your other devices</numerusform>
      </translation>
    </message>
    <message>
      <source>%d days %@</source>
      <translation>%d days %@</translation>
    </message>
    <message>
      <source>%d days with no screen records on this Mac are left out.</source>
      <translation>%d days with no screen records on this computer are left out.</translation>
    </message>
    <message>
      <source>%d min</source>
      <translation>%d min</translation>
    </message>
    <message numerus="yes">
      <source>%d moments, point at the strip to see each one</source>
      <translation>
        <numerusform>%d moment, point at the strip to see it</numerusform>
        <numerusform>%d moments, point at the strip to see each one</numerusform>
      </translation>
    </message>
    <message>
      <source>%d more</source>
      <translation>%d more</translation>
    </message>
    <message>
      <source>%d nights %@</source>
      <translation>%d nights %@</translation>
    </message>
    <message numerus="yes">
      <source>%d results</source>
      <translation>
        <numerusform>%d result</numerusform>
        <numerusform>%d results</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d sites</source>
      <translation>
        <numerusform>%d site</numerusform>
        <numerusform>%d sites</numerusform>
      </translation>
    </message>
    <message>
      <source>%d sites, %d hours of past browser time, put back where they belong.</source>
      <translation>%d sites, %d hours of past browser time, put back where they belong.</translation>
    </message>
    <message numerus="yes">
      <source>%d stretches</source>
      <translation>
        <numerusform>%d stretch</numerusform>
        <numerusform>%d stretches</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%d switches</source>
      <translation>
        <numerusform>%d switch</numerusform>
        <numerusform>%d switches</numerusform>
      </translation>
    </message>
    <message>
      <source>%d%% of this time</source>
      <translation>%d%% of this time</translation>
    </message>
    <message>
      <source>%lld</source>
      <translation>%lld</translation>
    </message>
    <message>
      <source>, </source>
      <translation>, </translation>
    </message>
    <message>
      <source>1 day %@</source>
      <translation>1 day %@</translation>
    </message>
    <message>
      <source>1 day with no screen records on this Mac is left out.</source>
      <translation>1 day with no screen records on this computer is left out.</translation>
    </message>
    <message>
      <source>1 night %@</source>
      <translation>1 night %@</translation>
    </message>
    <message>
      <source>&lt;1 min</source>
      <translation>&lt;1 min</translation>
    </message>
    <message>
      <source>A day much like your usual one.</source>
      <translation>A day much like your usual one.</translation>
    </message>
    <message>
      <source>A fall of sand is a day, its pile the total</source>
      <translation>A fall of sand is a day, its pile the total</translation>
    </message>
    <message>
      <source>A moon is a day, fuller with more screen time</source>
      <translation>A moon is a day, fuller with more screen time</translation>
    </message>
    <message>
      <source>A quiet day on this Mac.</source>
      <translation>A quiet day on this computer.</translation>
    </message>
    <message>
      <source>A ridge is a day</source>
      <translation>A ridge is a day</translation>
    </message>
    <message>
      <source>A ring is a day</source>
      <translation>A ring is a day</translation>
    </message>
    <message>
      <source>A usual day: %@.</source>
      <translation>A usual day: %@.</translation>
    </message>
    <message>
      <source>A wave is a day</source>
      <translation>A wave is a day</translation>
    </message>
    <message>
      <source>About %1$@ a day, mostly %2$@–%3$@</source>
      <translation>About %1$@ a day, mostly %2$@–%3$@</translation>
    </message>
    <message>
      <source>About %@ a day, spread through the day</source>
      <translation>About %@ a day, spread through the day</translation>
    </message>
    <message>
      <source>about the same</source>
      <translation>about the same</translation>
    </message>
    <message>
      <source>About Velmora</source>
      <translation>About Velmora</translation>
    </message>
    <message>
      <source>active</source>
      <translation>active</translation>
    </message>
    <message>
      <source>Adult sites</source>
      <translation>Adult sites</translation>
    </message>
    <message>
      <source>after 7 hours or more</source>
      <translation>after 7 hours or more</translation>
    </message>
    <message>
      <source>After nights under 6½ hours of sleep</source>
      <translation>After nights under 6½ hours of sleep</translation>
    </message>
    <message>
      <source>after short nights</source>
      <translation>after short nights</translation>
    </message>
    <message>
      <source>After three days of screens, Velmora starts comparing each day with your usual one.</source>
      <translation>After three days of screens, Velmora starts comparing each day with your usual one.</translation>
    </message>
    <message>
      <source>AI</source>
      <translation>AI</translation>
    </message>
    <message>
      <source>AI and learning</source>
      <translation>AI and learning</translation>
    </message>
    <message>
      <source>Alipay</source>
      <translation>Alipay</translation>
    </message>
    <message>
      <source>Allow %@…</source>
      <translation>Allow %@…</translation>
    </message>
    <message>
      <source>Allow Full Disk Access in Settings › Sources so Velmora can read your last four weeks, and patterns appear right away.</source>
      <translation>Let Velmora read the usage history from your Mac in Settings › Sources, and patterns appear right away.</translation>
    </message>
    <message>
      <source>Allow Full Disk Access to see your other devices.</source>
      <translation>Let Velmora read the usage history from your Mac to see your other devices.</translation>
    </message>
    <message>
      <source>Allow Velmora to read the address of the tab in front, once per browser. Private windows are left out.</source>
      <translation>Allow Velmora to read the address of the tab in front, then reopen your browser. Private windows are left out.</translation>
    </message>
    <message>
      <source>Allow…</source>
      <translation>Allow…</translation>
    </message>
    <message>
      <source>Almost there. Log out and back in, and recording starts.</source>
      <translation>Almost there. Log out and back in, and recording starts.</translation>
    </message>
    <message>
      <source>Almost there. Quit %@ and open it again, and Velmora can tell which site is in front.</source>
      <translation>Almost there. Quit %@ and open it again, and Velmora can tell which site is in front.</translation>
    </message>
    <message>
      <source>An arc is a day</source>
      <translation>An arc is a day</translation>
    </message>
    <message>
      <source>Anonymous usage statistics</source>
      <translation>Anonymous usage statistics</translation>
    </message>
    <message>
      <source>Another Mac is off at first: if you control it from this one, its time would count twice.</source>
      <translation>A Mac is off at first: if you control it from this computer, its time would count twice.</translation>
    </message>
    <message>
      <source>App Store</source>
      <translation>App Store</translation>
    </message>
    <message>
      <source>App Store Connect</source>
      <translation>App Store Connect</translation>
    </message>
    <message>
      <source>App switches per hour</source>
      <translation>App switches per hour</translation>
    </message>
    <message>
      <source>Apple Pay</source>
      <translation>Apple Pay</translation>
    </message>
    <message>
      <source>Apps</source>
      <translation>Apps</translation>
    </message>
    <message>
      <source>Apps and windows</source>
      <translation>Apps and windows</translation>
    </message>
    <message>
      <source>Apps show up here as you use this Mac.</source>
      <translation>Apps show up here as you use this computer.</translation>
    </message>
    <message>
      <source>Apps you use most</source>
      <translation>Apps you use most</translation>
    </message>
    <message>
      <source>Apps, websites, pages and the sleep and heart data on this Mac go away and can't be brought back. Your settings stay. Data in Apple Health on your iPhone is not touched.</source>
      <translation>Apps, websites, pages and the sleep and heart data on this computer go away and can't be brought back. Your settings stay, except the types you set. Data in Apple Health on your iPhone is not touched.</translation>
    </message>
    <message>
      <source>Asleep</source>
      <translation>Asleep</translation>
    </message>
    <message>
      <source>Asleep %@ earlier than in %@</source>
      <translation>Asleep %@ earlier than in %@</translation>
    </message>
    <message>
      <source>Asleep %@ later than in %@</source>
      <translation>Asleep %@ later than in %@</translation>
    </message>
    <message>
      <source>Asleep, a night</source>
      <translation>Asleep, a night</translation>
    </message>
    <message>
      <source>at or above it</source>
      <translation>at or above it</translation>
    </message>
    <message>
      <source>Away from screens</source>
      <translation>Away from screens</translation>
    </message>
    <message>
      <source>Away from screens %@ to %@.</source>
      <translation>Away from screens %@ to %@.</translation>
    </message>
    <message>
      <source>Back %1$d times, %2$@ to %3$@</source>
      <translation>Back %1$d times, %2$@ to %3$@</translation>
    </message>
    <message>
      <source>Bilibili</source>
      <translation>Bilibili</translation>
    </message>
    <message>
      <source>Books</source>
      <translation>Books</translation>
    </message>
    <message>
      <source>Bring It In</source>
      <translation>Bring It In</translation>
    </message>
    <message>
      <source>Brought in. Your days go back to %@.</source>
      <translation>Brought in. Your days go back to %@.</translation>
    </message>
    <message>
      <source>Browsers</source>
      <translation>Browsers</translation>
    </message>
    <message>
      <source>Caixin</source>
      <translation>Caixin</translation>
    </message>
    <message>
      <source>Calendar</source>
      <translation>Calendar</translation>
    </message>
    <message>
      <source>Camera</source>
      <translation>Camera</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Change how your day looks</source>
      <translation>Change how your day looks</translation>
    </message>
    <message>
      <source>Chat and life</source>
      <translation>Chat and life</translation>
    </message>
    <message>
      <source>ChatGPT</source>
      <translation>ChatGPT</translation>
    </message>
    <message>
      <source>Check for Updates…</source>
      <translation>Check for Updates…</translation>
    </message>
    <message>
      <source>Checking for updates…</source>
      <translation>Checking for updates…</translation>
    </message>
    <message>
      <source>Chrome</source>
      <translation>Chrome</translation>
    </message>
    <message>
      <source>Claude</source>
      <translation>Claude</translation>
    </message>
    <message>
      <source>Click one to see every window and page in it</source>
      <translation>Click one to see every window and page in it</translation>
    </message>
    <message>
      <source>clicks</source>
      <translation>clicks</translation>
    </message>
    <message>
      <source>Compared with your last 14 days</source>
      <translation>Compared with your last 14 days</translation>
    </message>
    <message>
      <source>Contact Us</source>
      <translation>Contact Us</translation>
    </message>
    <message>
      <source>Continue</source>
      <translation>Continue</translation>
    </message>
    <message>
      <source>Copied</source>
      <translation>Copied</translation>
    </message>
    <message>
      <source>Copy Address</source>
      <translation>Copy Address</translation>
    </message>
    <message>
      <source>Copy the diagnostic ID</source>
      <translation>Copy the diagnostic ID</translation>
    </message>
    <message>
      <source>Couldn't save: %@</source>
      <translation>Couldn't save: %@</translation>
    </message>
    <message>
      <source>Counted by site in Websites</source>
      <translation>Counted by site in Websites</translation>
    </message>
    <message>
      <source>Data folder</source>
      <translation>Data folder</translation>
    </message>
    <message>
      <source>Dating sites</source>
      <translation>Dating sites</translation>
    </message>
    <message>
      <source>Day</source>
      <translation>Day</translation>
    </message>
    <message>
      <source>Day %1$d of %2$@</source>
      <translation>Day %1$d of %2$@</translation>
    </message>
    <message>
      <source>Days</source>
      <translation>Days</translation>
    </message>
    <message>
      <source>Days recorded</source>
      <translation>Days recorded</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Delete</translation>
    </message>
    <message>
      <source>Delete All Data</source>
      <translation>Delete All Data</translation>
    </message>
    <message>
      <source>Delete All Data…</source>
      <translation>Delete All Data…</translation>
    </message>
    <message>
      <source>Delete everything Velmora has recorded?</source>
      <translation>Delete everything Velmora has recorded?</translation>
    </message>
    <message>
      <source>Desert</source>
      <translation>Desert</translation>
    </message>
    <message>
      <source>Details to Keep</source>
      <translation>Details to Keep</translation>
    </message>
    <message>
      <source>Devices</source>
      <translation>Devices</translation>
    </message>
    <message>
      <source>Diagnostic ID</source>
      <translation>Diagnostic ID</translation>
    </message>
    <message>
      <source>DiDi</source>
      <translation>DiDi</translation>
    </message>
    <message>
      <source>done by then</source>
      <translation>done by then</translation>
    </message>
    <message>
      <source>Douyin</source>
      <translation>Douyin</translation>
    </message>
    <message>
      <source>Drag across to look at part of it</source>
      <translation>Drag across to look at part of it</translation>
    </message>
    <message>
      <source>Each day's shape, totals and one sentence go straight to Velmora on your iPhone over your Wi-Fi. App and website names only go if you turn that on. Window titles and web addresses never leave this Mac.</source>
      <translation>Each day's shape, totals and one sentence go straight to Velmora on your iPhone over your Wi-Fi. App and website names only go if you turn that on. Window titles and web addresses never leave this computer.</translation>
    </message>
    <message>
      <source>Each one compares two kinds of your own days. Nothing here is advice, just what your days say.</source>
      <translation>Each one compares two kinds of your own days. Nothing here is advice, just what your days say.</translation>
    </message>
    <message>
      <source>Each time you sit down at this Mac for five minutes or more shows up here.</source>
      <translation>Each time you sit down at this computer for five minutes or more shows up here.</translation>
    </message>
    <message>
      <source>Edge</source>
      <translation>Edge</translation>
    </message>
    <message>
      <source>Everyday services</source>
      <translation>Everyday services</translation>
    </message>
    <message>
      <source>Everything stays on this Mac.</source>
      <translation>Everything stays on this computer.</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>Export</translation>
    </message>
    <message>
      <source>Export as CSV…</source>
      <translation>Export as CSV…</translation>
    </message>
    <message>
      <source>Finish Setting Up…</source>
      <translation>Finish Setting Up…</translation>
    </message>
    <message>
      <source>First seen</source>
      <translation>First seen</translation>
    </message>
    <message>
      <source>For these sites Velmora keeps how long you were there, under the name you choose, and leaves out the address and page titles. Turning a kind on also changes what's already recorded. Stopping only affects visits from now on.</source>
      <translation>For these sites Velmora keeps how long you were there, under the name you choose, and leaves out the address and page titles. Turning a kind on also changes what's already recorded. Stopping only affects visits from now on.</translation>
    </message>
    <message>
      <source>Forest</source>
      <translation>Forest</translation>
    </message>
    <message>
      <source>from first to last</source>
      <translation>from first to last</translation>
    </message>
    <message>
      <source>From now on this site is recorded under a name you choose, without its address or page titles. What's already recorded changes too, and can't be changed back.</source>
      <translation>From now on this site is recorded under a name you choose, without its address or page titles. What's already recorded changes too, and can't be changed back.</translation>
    </message>
    <message>
      <source>Gambling and betting sites</source>
      <translation>Gambling and betting sites</translation>
    </message>
    <message>
      <source>Games and fun</source>
      <translation>Games and fun</translation>
    </message>
    <message>
      <source>General</source>
      <translation>General</translation>
    </message>
    <message>
      <source>Get the iPhone App</source>
      <translation>Get the iPhone App</translation>
    </message>
    <message>
      <source>Give your account permission to read %@ and everything in it.</source>
      <translation>Give your account permission to read %@ and everything in it.</translation>
    </message>
    <message>
      <source>Gmail</source>
      <translation>Gmail</translation>
    </message>
    <message>
      <source>Health</source>
      <translation>Health</translation>
    </message>
    <message>
      <source>Hidden</source>
      <translation>Hidden</translation>
    </message>
    <message>
      <source>Hidden Apps</source>
      <translation>Hidden Apps</translation>
    </message>
    <message>
      <source>Hidden Websites</source>
      <translation>Hidden Websites</translation>
    </message>
    <message>
      <source>Hide</source>
      <translation>Hide</translation>
    </message>
    <message>
      <source>Hide a website</source>
      <translation>Hide a website</translation>
    </message>
    <message>
      <source>Hide an App…</source>
      <translation>Hide an App…</translation>
    </message>
    <message>
      <source>Hide This App</source>
      <translation>Hide This App</translation>
    </message>
    <message>
      <source>Hide This Site</source>
      <translation>Hide This Site</translation>
    </message>
    <message>
      <source>How last week's time by type compared with the week before.</source>
      <translation>How last week's time by type compared with the week before.</translation>
    </message>
    <message>
      <source>HRV</source>
      <translation>HRV</translation>
    </message>
    <message>
      <source>In these %1$d days, you were on screens most around %2$@.</source>
      <translation>In these %1$d days, you were on screens most around %2$@.</translation>
    </message>
    <message>
      <source>Include top apps and websites</source>
      <translation>Include top apps and websites</translation>
    </message>
    <message>
      <source>Instagram</source>
      <translation>Instagram</translation>
    </message>
    <message>
      <source>Install and Reopen</source>
      <translation>Install and Reopen</translation>
    </message>
    <message>
      <source>Installing Velmora %@…</source>
      <translation>Installing Velmora %@…</translation>
    </message>
    <message>
      <source>iPad</source>
      <translation>iPad</translation>
    </message>
    <message>
      <source>iPhone</source>
      <translation>iPhone</translation>
    </message>
    <message>
      <source>It needs an administrator's permission.</source>
      <translation>It needs an administrator's permission.</translation>
    </message>
    <message>
      <source>Keep only the time on %@?</source>
      <translation>Keep only the time on %@?</translation>
    </message>
    <message>
      <source>Keep Time Only</source>
      <translation>Keep Time Only</translation>
    </message>
    <message>
      <source>Keep Time Only…</source>
      <translation>Keep Time Only…</translation>
    </message>
    <message>
      <source>Keep Velmora up to date</source>
      <translation>Keep Velmora up to date</translation>
    </message>
    <message>
      <source>Kept on this Mac only</source>
      <translation>Kept on this computer only</translation>
    </message>
    <message>
      <source>keystrokes</source>
      <translation>keystrokes</translation>
    </message>
    <message>
      <source>Kindle</source>
      <translation>Kindle</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Language</translation>
    </message>
    <message>
      <source>Lark</source>
      <translation>Lark</translation>
    </message>
    <message>
      <source>Last screen at %@.</source>
      <translation>Last screen at %@.</translation>
    </message>
    <message>
      <source>Last seen</source>
      <translation>Last seen</translation>
    </message>
    <message>
      <source>Last seen %@</source>
      <translation>Last seen %@</translation>
    </message>
    <message>
      <source>Last week</source>
      <translation>Last week</translation>
    </message>
    <message>
      <source>Last week in a few lines, each Monday</source>
      <translation>Last week in a few lines, each Monday</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ less than the week before.</source>
      <translation>Last week: %1$@ on screens, %2$@ less than the week before.</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ more than the week before.</source>
      <translation>Last week: %1$@ on screens, %2$@ more than the week before.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens, about the same as the week before.</source>
      <translation>Last week: %@ on screens, about the same as the week before.</translation>
    </message>
    <message>
      <source>Last week: %@ on screens.</source>
      <translation>Last week: %@ on screens.</translation>
    </message>
    <message>
      <source>Later</source>
      <translation>Later</translation>
    </message>
    <message>
      <source>Learning</source>
      <translation>Learning</translation>
    </message>
    <message>
      <source>Look</source>
      <translation>Look</translation>
    </message>
    <message>
      <source>Mac</source>
      <translation>Computer</translation>
    </message>
    <message>
      <source>macOS already keeps which apps were open on this Mac and on your iPhone through iCloud. Needs Full Disk Access to read them.</source>
      <translation>The usage history brought from your Mac tells which apps were open there and on your iPhone. Velmora needs permission to read its folder.</translation>
    </message>
    <message>
      <source>Mail</source>
      <translation>Mail</translation>
    </message>
    <message>
      <source>Mail and chat</source>
      <translation>Mail and chat</translation>
    </message>
    <message>
      <source>Maps</source>
      <translation>Maps</translation>
    </message>
    <message>
      <source>Meituan</source>
      <translation>Meituan</translation>
    </message>
    <message>
      <source>Menu</source>
      <translation>Menu</translation>
    </message>
    <message>
      <source>Messages</source>
      <translation>Messages</translation>
    </message>
    <message>
      <source>midnight</source>
      <translation>midnight</translation>
    </message>
    <message>
      <source>Money</source>
      <translation>Money</translation>
    </message>
    <message>
      <source>Month</source>
      <translation>Month</translation>
    </message>
    <message>
      <source>Moon</source>
      <translation>Moon</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%), then %3$@, about %4$@ a day.</source>
      <translation>Most of it went to %1$@ (%2$d%%), then %3$@, about %4$@ a day.</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%).</source>
      <translation>Most of it went to %1$@ (%2$d%%).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@), then %3$@ (%4$@).</source>
      <translation>Most of the screen time went to %1$@ (%2$@), then %3$@ (%4$@).</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@).</source>
      <translation>Most of the screen time went to %1$@ (%2$@).</translation>
    </message>
    <message>
      <source>Most of your long making stretches happen between %@ and %@.</source>
      <translation>Most of your long making stretches happen between %@ and %@.</translation>
    </message>
    <message>
      <source>Mountain</source>
      <translation>Mountain</translation>
    </message>
    <message>
      <source>Moved most: %@.</source>
      <translation>Moved most: %@.</translation>
    </message>
    <message>
      <source>Moving</source>
      <translation>Moving</translation>
    </message>
    <message>
      <source>Music</source>
      <translation>Music</translation>
    </message>
    <message>
      <source>My sites</source>
      <translation>My sites</translation>
    </message>
    <message>
      <source>Name to show, like Break</source>
      <translation>Name to show, like Break</translation>
    </message>
    <message>
      <source>Netflix</source>
      <translation>Netflix</translation>
    </message>
    <message>
      <source>never</source>
      <translation>never</translation>
    </message>
    <message>
      <source>New versions download in the background and install while you are away from your Mac.</source>
      <translation>New versions download in the background and install while you are away from your computer. If that takes a password, they wait in Velmora's menu.</translation>
    </message>
    <message>
      <source>News</source>
      <translation>News</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Next</translation>
    </message>
    <message>
      <source>Next Month</source>
      <translation>Next Month</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ less.</source>
      <translation>Nights a screen is still on in your last half hour awake, you sleep %@ less.</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ more.</source>
      <translation>Nights a screen is still on in your last half hour awake, you sleep %@ more.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ less.</source>
      <translation>Nights you're on a screen past %@, you sleep %@ less.</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ more.</source>
      <translation>Nights you're on a screen past %@, you sleep %@ more.</translation>
    </message>
    <message>
      <source>No other apps are open</source>
      <translation>No other apps are open</translation>
    </message>
    <message>
      <source>No other devices</source>
      <translation>No other devices</translation>
    </message>
    <message>
      <source>No other devices yet. Devices signed in to the same Apple Account show up here.</source>
      <translation>No other devices yet. They show up here if you bring a Mac's usage history to this computer.</translation>
    </message>
    <message>
      <source>No patterns yet</source>
      <translation>No patterns yet</translation>
    </message>
    <message>
      <source>No results</source>
      <translation>No results</translation>
    </message>
    <message>
      <source>No stretches this day</source>
      <translation>No stretches this day</translation>
    </message>
    <message>
      <source>No supported browser found. Safari, Chrome, Edge, Arc, Brave, Vivaldi, Dia and ego work.</source>
      <translation>No supported browser found. Chrome, Chromium, Edge, Brave and Vivaldi work.</translation>
    </message>
    <message>
      <source>No websites yet</source>
      <translation>No websites yet</translation>
    </message>
    <message>
      <source>None yet. Right-click a site in Websites and choose Keep Time Only.</source>
      <translation>None yet. Right-click a site in Websites and choose Keep Time Only.</translation>
    </message>
    <message>
      <source>noon</source>
      <translation>noon</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notes</translation>
    </message>
    <message>
      <source>Nothing recorded</source>
      <translation>Nothing recorded</translation>
    </message>
    <message>
      <source>Nothing recorded this day.</source>
      <translation>Nothing recorded this day.</translation>
    </message>
    <message>
      <source>Nothing this month yet</source>
      <translation>Nothing this month yet</translation>
    </message>
    <message>
      <source>Nothing was deleted</source>
      <translation>Nothing was deleted</translation>
    </message>
    <message>
      <source>Off screen</source>
      <translation>Off screen</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>On</source>
      <translation>On</translation>
    </message>
    <message>
      <source>On %1$d of %2$d days, about %3$@ a day</source>
      <translation>On %1$d of %2$d days, about %3$@ a day</translation>
    </message>
    <message>
      <source>On a screen now.</source>
      <translation>On a screen now.</translation>
    </message>
    <message>
      <source>on a screen past %@</source>
      <translation>on a screen past %@</translation>
    </message>
    <message>
      <source>On days with more than %@ on your iPhone</source>
      <translation>On days with more than %@ on your iPhone</translation>
    </message>
    <message>
      <source>On days you walk more than %@ steps</source>
      <translation>On days you walk more than %@ steps</translation>
    </message>
    <message>
      <source>On days you work out</source>
      <translation>On days you work out</translation>
    </message>
    <message>
      <source>On mornings your HRV is below your usual %d ms</source>
      <translation>On mornings your HRV is below your usual %d ms</translation>
    </message>
    <message>
      <source>On screens</source>
      <translation>On screens</translation>
    </message>
    <message>
      <source>On screens in %d stretches, %@ in all.</source>
      <translation>On screens in %d stretches, %@ in all.</translation>
    </message>
    <message>
      <source>On screens in one long stretch, %@ in all.</source>
      <translation>On screens in one long stretch, %@ in all.</translation>
    </message>
    <message>
      <source>on screens since %@</source>
      <translation>on screens since %@</translation>
    </message>
    <message>
      <source>On screens, a day</source>
      <translation>On screens, a day</translation>
    </message>
    <message>
      <source>On the Mac</source>
      <translation>On the computer</translation>
    </message>
    <message>
      <source>One mark is a day</source>
      <translation>One mark is a day</translation>
    </message>
    <message>
      <source>Open Page</source>
      <translation>Open Page</translation>
    </message>
    <message>
      <source>Open Settings…</source>
      <translation>Fix Access…</translation>
    </message>
    <message>
      <source>Open Tracking Settings…</source>
      <translation>Open Tracking Settings…</translation>
    </message>
    <message>
      <source>Open Velmora</source>
      <translation>Open Velmora</translation>
    </message>
    <message>
      <source>Open Velmora when you log in</source>
      <translation>Open Velmora when you log in</translation>
    </message>
    <message>
      <source>Open Velmora…</source>
      <translation>Open Velmora…</translation>
    </message>
    <message>
      <source>Open Website</source>
      <translation>Open Website</translation>
    </message>
    <message>
      <source>Open your browser to finish.</source>
      <translation>Open your browser to finish.</translation>
    </message>
    <message>
      <source>Opens a menu.</source>
      <translation>Opens a menu.</translation>
    </message>
    <message>
      <source>Optional</source>
      <translation>Optional</translation>
    </message>
    <message>
      <source>Other Devices</source>
      <translation>Other Devices</translation>
    </message>
    <message>
      <source>Other Mac</source>
      <translation>Mac</translation>
    </message>
    <message>
      <source>Out moving at %@.</source>
      <translation>Out moving at %@.</translation>
    </message>
    <message>
      <source>Overview</source>
      <translation>Overview</translation>
    </message>
    <message>
      <source>Page titles and addresses</source>
      <translation>Page titles and addresses</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>Pages</translation>
    </message>
    <message>
      <source>Pages on a hidden site, and its subdomains, are kept as time in the browser only.</source>
      <translation>Pages on a hidden site, and its subdomains, are kept as time in the browser only.</translation>
    </message>
    <message>
      <source>Pattern</source>
      <translation>Pattern</translation>
    </message>
    <message>
      <source>Patterns</source>
      <translation>Patterns</translation>
    </message>
    <message>
      <source>Patterns appear after %d days with your screens and sleep. Nothing to do but live them.</source>
      <translation>Patterns appear after %d days with your screens and sleep. Nothing to do but live them.</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Pause</translation>
    </message>
    <message>
      <source>Pause 1 Hour</source>
      <translation>Pause 1 Hour</translation>
    </message>
    <message>
      <source>Pause for 1 Hour</source>
      <translation>Pause for 1 Hour</translation>
    </message>
    <message>
      <source>Pause Recording</source>
      <translation>Pause Recording</translation>
    </message>
    <message>
      <source>Pause Until Tomorrow</source>
      <translation>Pause Until Tomorrow</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>Paused</translation>
    </message>
    <message>
      <source>Paused until %@</source>
      <translation>Paused until %@</translation>
    </message>
    <message>
      <source>Phone</source>
      <translation>Phone</translation>
    </message>
    <message>
      <source>Phone call</source>
      <translation>Phone call</translation>
    </message>
    <message>
      <source>Photos</source>
      <translation>Photos</translation>
    </message>
    <message>
      <source>Pick how your day looks</source>
      <translation>Pick how your day looks</translation>
    </message>
    <message>
      <source>Podcasts</source>
      <translation>Podcasts</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>Previous</translation>
    </message>
    <message>
      <source>Previous Month</source>
      <translation>Previous Month</translation>
    </message>
    <message>
      <source>Privacy</source>
      <translation>Privacy</translation>
    </message>
    <message>
      <source>Privacy Policy</source>
      <translation>Privacy Policy</translation>
    </message>
    <message>
      <source>Private browsing</source>
      <translation>Private browsing</translation>
    </message>
    <message>
      <source>Putting your days together…</source>
      <translation>Putting your days together…</translation>
    </message>
    <message>
      <source>QQ</source>
      <translation>QQ</translation>
    </message>
    <message>
      <source>Quit Velmora</source>
      <translation>Quit Velmora</translation>
    </message>
    <message>
      <source>Range</source>
      <translation>Range</translation>
    </message>
    <message>
      <source>Read your browsers' history. Nothing from before Velmora needed it.</source>
      <translation>Read your browsers' history. Nothing from before Velmora needed it.</translation>
    </message>
    <message>
      <source>Reading</source>
      <translation>Reading</translation>
    </message>
    <message>
      <source>Reading…</source>
      <translation>Reading…</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>Recording</translation>
    </message>
    <message>
      <source>Reddit</source>
      <translation>Reddit</translation>
    </message>
    <message>
      <source>RedNote</source>
      <translation>RedNote</translation>
    </message>
    <message>
      <source>Reopen Now</source>
      <translation>Reopen Now</translation>
    </message>
    <message>
      <source>Resting HR</source>
      <translation>Resting HR</translation>
    </message>
    <message>
      <source>Resume</source>
      <translation>Resume</translation>
    </message>
    <message>
      <source>Resume Recording</source>
      <translation>Resume Recording</translation>
    </message>
    <message>
      <source>Safari</source>
      <translation>Safari</translation>
    </message>
    <message>
      <source>Safari's history needs Full Disk Access.</source>
      <translation>Safari's history couldn't be read.</translation>
    </message>
    <message>
      <source>Same as macOS</source>
      <translation>Same as the system</translation>
    </message>
    <message>
      <source>Same days, same numbers, six ways to draw them. You can change it any time in Settings.</source>
      <translation>Same days, same numbers, six ways to draw them. You can change it any time in Settings.</translation>
    </message>
    <message numerus="yes">
      <source>Saved %@ records.</source>
      <translation>
        <numerusform>Saved %@ record.</numerusform>
        <numerusform>Saved %@ records.</numerusform>
      </translation>
    </message>
    <message>
      <source>Screens %@</source>
      <translation>Screens %@</translation>
    </message>
    <message>
      <source>screens take up %d percentage points less of your waking time</source>
      <translation>screens take up %d percentage points less of your waking time</translation>
    </message>
    <message>
      <source>screens take up %d percentage points more of your waking time</source>
      <translation>screens take up %d percentage points more of your waking time</translation>
    </message>
    <message>
      <source>Sea</source>
      <translation>Sea</translation>
    </message>
    <message>
      <source>Search</source>
      <translation>Search</translation>
    </message>
    <message>
      <source>Search and lookup</source>
      <translation>Search and lookup</translation>
    </message>
    <message>
      <source>Search cleared</source>
      <translation>Search cleared</translation>
    </message>
    <message>
      <source>Search sites and pages</source>
      <translation>Search sites and pages</translation>
    </message>
    <message>
      <source>Select a row to see when it happened, its pages, and what to do with it.</source>
      <translation>Select a row to see when it happened, its pages, and what to do with it.</translation>
    </message>
    <message>
      <source>Send Feedback…</source>
      <translation>Send Feedback…</translation>
    </message>
    <message>
      <source>Sends a random install ID, which parts of Velmora you open and whether sync worked. Never window titles, web addresses, app names, or any sleep or heart numbers.</source>
      <translation>Sends a random install ID, which parts of Velmora you open and whether sync worked. Never window titles, web addresses, app names, or any sleep or heart numbers.</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>Settings</translation>
    </message>
    <message>
      <source>Settings…</source>
      <translation>Settings…</translation>
    </message>
    <message>
      <source>Shopping</source>
      <translation>Shopping</translation>
    </message>
    <message>
      <source>Show</source>
      <translation>Show</translation>
    </message>
    <message>
      <source>Show %@ again</source>
      <translation>Show %@ again</translation>
    </message>
    <message>
      <source>Show All</source>
      <translation>Show All</translation>
    </message>
    <message>
      <source>Show Data Folder</source>
      <translation>Show Data Folder</translation>
    </message>
    <message>
      <source>Show in Finder</source>
      <translation>Show in Files</translation>
    </message>
    <message>
      <source>Show my days in Velmora on iPhone</source>
      <translation>Show my days in Velmora on iPhone</translation>
    </message>
    <message>
      <source>Show these as</source>
      <translation>Show these as</translation>
    </message>
    <message>
      <source>Sites you visit most</source>
      <translation>Sites you visit most</translation>
    </message>
    <message>
      <source>Sleep %@</source>
      <translation>Sleep %@</translation>
    </message>
    <message>
      <source>Sleep and heart are coming in. Update Velmora on your iPhone to add steps and workouts.</source>
      <translation>Sleep and heart are coming in. Update Velmora on your iPhone to add steps and workouts.</translation>
    </message>
    <message>
      <source>Sleep and heart data come from Apple Health, sent straight from your iPhone.</source>
      <translation>Sleep and heart data come from Apple Health, sent straight from your iPhone.</translation>
    </message>
    <message>
      <source>Sleep, heart and movement</source>
      <translation>Sleep, heart and movement</translation>
    </message>
    <message>
      <source>Sleep, heart rate, steps and workouts from Apple Health, a year back. Velmora on your iPhone sends them straight to this Mac over your Wi-Fi.</source>
      <translation>Sleep, heart rate, steps and workouts from Apple Health, a year back. Velmora on your iPhone sends them over your Wi-Fi, straight to this computer.</translation>
    </message>
    <message>
      <source>Sleep, screens and the time in between, kept for you. Nothing to log, nothing to tag.</source>
      <translation>Sleep, screens and the time in between, kept for you. Nothing to log, nothing to tag.</translation>
    </message>
    <message>
      <source>So far, a usual day: %@.</source>
      <translation>So far, a usual day: %@.</translation>
    </message>
    <message>
      <source>Social</source>
      <translation>Social</translation>
    </message>
    <message>
      <source>Some sites and apps aren't sorted yet. Right-click one in the list to give it a type.</source>
      <translation>Some sites and apps aren't sorted yet. Right-click one in the list to give it a type.</translation>
    </message>
    <message>
      <source>Sort…</source>
      <translation>Sort…</translation>
    </message>
    <message>
      <source>Sources</source>
      <translation>Sources</translation>
    </message>
    <message>
      <source>Spotify</source>
      <translation>Spotify</translation>
    </message>
    <message>
      <source>Stars</source>
      <translation>Stars</translation>
    </message>
    <message>
      <source>Steps</source>
      <translation>Steps</translation>
    </message>
    <message>
      <source>Still on a screen at midnight.</source>
      <translation>Still on a screen at midnight.</translation>
    </message>
    <message>
      <source>Stop</source>
      <translation>Stop</translation>
    </message>
    <message>
      <source>Stop naming %@</source>
      <translation>Stop naming %@</translation>
    </message>
    <message>
      <source>Stretches</source>
      <translation>Stretches</translation>
    </message>
    <message>
      <source>switches an hour</source>
      <translation>switches an hour</translation>
    </message>
    <message>
      <source>Taobao</source>
      <translation>Taobao</translation>
    </message>
    <message>
      <source>Telegram</source>
      <translation>Telegram</translation>
    </message>
    <message>
      <source>Tencent Meeting</source>
      <translation>Tencent Meeting</translation>
    </message>
    <message>
      <source>TestFlight</source>
      <translation>TestFlight</translation>
    </message>
    <message>
      <source>That didn't work, and nothing was changed.</source>
      <translation>That didn't work, and nothing was changed.</translation>
    </message>
    <message>
      <source>The app is hidden.</source>
      <translation>The app is hidden.</translation>
    </message>
    <message>
      <source>The change couldn't be saved</source>
      <translation>The change couldn't be saved</translation>
    </message>
    <message>
      <source>The file belongs to another program.</source>
      <translation>The file belongs to another program.</translation>
    </message>
    <message>
      <source>The login item couldn't be changed</source>
      <translation>The login item couldn't be changed</translation>
    </message>
    <message>
      <source>The look changes the main window, the menu bar and the Dock icon here, and Velmora on your iPhone.</source>
      <translation>The look changes the main window, its icon and the tray icon here, and Velmora on your iPhone.</translation>
    </message>
    <message>
      <source>The records could not be read.</source>
      <translation>The records could not be read.</translation>
    </message>
    <message>
      <source>The shape of yesterday in one sentence, once between 9 and 12. Nothing else.</source>
      <translation>The shape of yesterday in one sentence, once between 9 and 12. Nothing else.</translation>
    </message>
    <message>
      <source>The tick is your usual</source>
      <translation>The tick is your usual</translation>
    </message>
    <message>
      <source>This copy wasn't installed as a package. Update it the way you installed it.</source>
      <translation>This copy wasn't installed as a package. Update it the way you installed it.</translation>
    </message>
    <message>
      <source>This day</source>
      <translation>This day</translation>
    </message>
    <message>
      <source>This desktop doesn't tell other apps which window is in front. GNOME, KDE Plasma, Sway and X11 desktops do.</source>
      <translation>This desktop doesn't tell other apps which window is in front. GNOME, KDE Plasma, Sway and X11 desktops do.</translation>
    </message>
    <message>
      <source>This Mac</source>
      <translation>This computer</translation>
    </message>
    <message>
      <source>This month</source>
      <translation>This month</translation>
    </message>
    <message>
      <source>This month by type</source>
      <translation>This month by type</translation>
    </message>
    <message>
      <source>This month fills in as your days go by.</source>
      <translation>This month fills in as your days go by.</translation>
    </message>
    <message>
      <source>This week</source>
      <translation>This week</translation>
    </message>
    <message>
      <source>Tianyancha</source>
      <translation>Tianyancha</translation>
    </message>
    <message>
      <source>TikTok</source>
      <translation>TikTok</translation>
    </message>
    <message>
      <source>Time by mountain light. A ridge for every day.</source>
      <translation>Time by mountain light. A ridge for every day.</translation>
    </message>
    <message>
      <source>Time by the hourglass. A fall of sand for every day.</source>
      <translation>Time by the hourglass. A fall of sand for every day.</translation>
    </message>
    <message>
      <source>Time by the phases. A moon for every day.</source>
      <translation>Time by the phases. A moon for every day.</translation>
    </message>
    <message>
      <source>Time by the tides. A wave for every day.</source>
      <translation>Time by the tides. A wave for every day.</translation>
    </message>
    <message>
      <source>Time by the turning sky. An arc for every day.</source>
      <translation>Time by the turning sky. An arc for every day.</translation>
    </message>
    <message>
      <source>Time by tree rings. A ring for every day.</source>
      <translation>Time by tree rings. A ring for every day.</translation>
    </message>
    <message>
      <source>Time by type</source>
      <translation>Time by type</translation>
    </message>
    <message>
      <source>Time in a hidden app still counts as screen time, as "Hidden", with no app name, window or page.</source>
      <translation>Time in a hidden app still counts as screen time, as "Hidden", with no app name, window or page.</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points less of your waking time</source>
      <translation>time off screens takes up %d percentage points less of your waking time</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points more of your waking time</source>
      <translation>time off screens takes up %d percentage points more of your waking time</translation>
    </message>
    <message>
      <source>Time Only</source>
      <translation>Time Only</translation>
    </message>
    <message>
      <source>Times back</source>
      <translation>Times back</translation>
    </message>
    <message>
      <source>Timing has been keeping this Mac's apps for a while. Velmora reads them once, here on this Mac, so your months and patterns start with months instead of days.</source>
      <translation>Timing kept the apps you used on your Mac. Velmora reads them once, here on this computer, so your months and patterns start with months instead of days.</translation>
    </message>
    <message>
      <source>To show the names and icons of apps on your other devices, Velmora looks up their App Store IDs in Apple's public App Store directory. Nothing about you is sent.</source>
      <translation>To show the names and icons of apps on your other devices, Velmora looks up their App Store IDs in Apple's public App Store directory. Nothing about you is sent.</translation>
    </message>
    <message>
      <source>Today</source>
      <translation>Today</translation>
    </message>
    <message>
      <source>today</source>
      <translation>today</translation>
    </message>
    <message>
      <source>Today: %@</source>
      <translation>Today: %@</translation>
    </message>
    <message>
      <source>Tracking</source>
      <translation>Tracking</translation>
    </message>
    <message>
      <source>Try again later.</source>
      <translation>Try again later.</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Type, %@</source>
      <translation>Type, %@</translation>
    </message>
    <message>
      <source>Unbroken at the Mac</source>
      <translation>Unbroken at the computer</translation>
    </message>
    <message>
      <source>Unbroken: 45 minutes or more with few app switches</source>
      <translation>Unbroken: 45 minutes or more with few app switches</translation>
    </message>
    <message>
      <source>Uncategorized</source>
      <translation>Uncategorized</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>Unknown</translation>
    </message>
    <message>
      <source>Unnamed site</source>
      <translation>Unnamed site</translation>
    </message>
    <message>
      <source>Until %@</source>
      <translation>Until %@</translation>
    </message>
    <message>
      <source>Until Tomorrow</source>
      <translation>Until Tomorrow</translation>
    </message>
    <message>
      <source>Up at %@.</source>
      <translation>Up at %@.</translation>
    </message>
    <message>
      <source>Update to %@ and Reopen</source>
      <translation>Update to %@ and Reopen</translation>
    </message>
    <message>
      <source>Updates arrive through PackageKit, free software under the GNU GPL.</source>
      <translation>Updates arrive through PackageKit, free software under the GNU GPL.</translation>
    </message>
    <message>
      <source>Updates come through PackageKit, which this system doesn't have. Use your package manager instead.</source>
      <translation>Updates come through PackageKit, which this system doesn't have. Use your package manager instead.</translation>
    </message>
    <message>
      <source>Usually asleep by %@.</source>
      <translation>Usually asleep by %@.</translation>
    </message>
    <message>
      <source>UU Remote</source>
      <translation>UU Remote</translation>
    </message>
    <message>
      <source>Velmora</source>
      <translation>Velmora</translation>
    </message>
    <message>
      <source>Velmora %@ is available</source>
      <translation>Velmora %@ is available</translation>
    </message>
    <message>
      <source>Velmora asks browsers through the desktop's accessibility service, which isn't running. Install at-spi2-core and log in again.</source>
      <translation>Velmora asks browsers through the desktop's accessibility service, which isn't running. Install at-spi2-core and log in again.</translation>
    </message>
    <message>
      <source>Velmora can't be updated</source>
      <translation>Velmora can't be updated</translation>
    </message>
    <message>
      <source>Velmora can't open its records</source>
      <translation>Velmora can't open its records</translation>
    </message>
    <message>
      <source>Velmora couldn't write its entry in the autostart folder, so nothing has changed. Check that you can write to that folder, then try again.</source>
      <translation>Velmora couldn't write its entry in the autostart folder, so nothing has changed. Check that you can write to that folder, then try again.</translation>
    </message>
    <message>
      <source>Velmora couldn't write to its records, so everything is as it was. Check that the disk has room, then try again.</source>
      <translation>Velmora couldn't write to its records, so everything is as it was. Check that the disk has room, then try again.</translation>
    </message>
    <message>
      <source>Velmora found no earlier records on this Mac, so it starts from today. Come back this evening: your day will already have a shape.</source>
      <translation>Velmora found no earlier records on this computer, so it starts from today. Come back this evening: your day will already have a shape.</translation>
    </message>
    <message numerus="yes">
      <source>Velmora found your last %d days</source>
      <translation>
        <numerusform>Velmora found your last %d day</numerusform>
        <numerusform>Velmora found your last %d days</numerusform>
      </translation>
    </message>
    <message>
      <source>Velmora is up to date</source>
      <translation>Velmora is up to date</translation>
    </message>
    <message>
      <source>Velmora needs a small GNOME extension, but all extensions are switched off. Switch them on in the Extensions app, then try again.</source>
      <translation>Velmora needs a small GNOME extension, but all extensions are switched off. Switch them on in the Extensions app, then try again.</translation>
    </message>
    <message>
      <source>Velmora reads the address of the tab in front to show which sites and pages your time went to. Private and incognito windows are left out. Firefox can't be read.</source>
      <translation>Velmora reads the address of the tab in front to show which sites and pages your time went to. Private and incognito windows are left out. Firefox can't be read.</translation>
    </message>
    <message>
      <source>Velmora Settings</source>
      <translation>Velmora Settings</translation>
    </message>
    <message>
      <source>Velmora switches language when it opens again.</source>
      <translation>Velmora switches language when it opens again.</translation>
    </message>
    <message>
      <source>Version %@ (%@)</source>
      <translation>Version %@ (%@)</translation>
    </message>
    <message>
      <source>Video and music</source>
      <translation>Video and music</translation>
    </message>
    <message>
      <source>vs. the month before</source>
      <translation>vs. the month before</translation>
    </message>
    <message>
      <source>vs. the week before</source>
      <translation>vs. the week before</translation>
    </message>
    <message>
      <source>vs. your last 7 days</source>
      <translation>vs. your last 7 days</translation>
    </message>
    <message>
      <source>Watch</source>
      <translation>Watch</translation>
    </message>
    <message>
      <source>Website</source>
      <translation>Website</translation>
    </message>
    <message>
      <source>Websites</source>
      <translation>Websites</translation>
    </message>
    <message>
      <source>Websites and pages</source>
      <translation>Websites and pages</translation>
    </message>
    <message>
      <source>WeChat</source>
      <translation>WeChat</translation>
    </message>
    <message>
      <source>Week</source>
      <translation>Week</translation>
    </message>
    <message>
      <source>Weibo</source>
      <translation>Weibo</translation>
    </message>
    <message>
      <source>Welcome to Velmora</source>
      <translation>Welcome to Velmora</translation>
    </message>
    <message>
      <source>What %d days of your days say</source>
      <translation>What %d days of your days say</translation>
    </message>
    <message>
      <source>What %d months of your days say</source>
      <translation>What %d months of your days say</translation>
    </message>
    <message>
      <source>What %d weeks of your days say</source>
      <translation>What %d weeks of your days say</translation>
    </message>
    <message>
      <source>What 1 day of your days says</source>
      <translation>What 1 day of your days says</translation>
    </message>
    <message>
      <source>WhatsApp</source>
      <translation>WhatsApp</translation>
    </message>
    <message>
      <source>Where the Time Went</source>
      <translation>Where the Time Went</translation>
    </message>
    <message>
      <source>Where your 24 hours go</source>
      <translation>Where your 24 hours go</translation>
    </message>
    <message>
      <source>Which app and site is in front, and whether you're at the keyboard. Window titles stay on this Mac.</source>
      <translation>Which app and site is in front, and whether you're at the keyboard. Window titles stay on this computer.</translation>
    </message>
    <message>
      <source>Which site and page each minute in your browser went to. Allow it when macOS asks, once per browser. Private windows are left out.</source>
      <translation>Which site and page each minute in your browser went to. Allowing it turns on the desktop's accessibility service; then reopen your browser. Private windows are left out.</translation>
    </message>
    <message>
      <source>While paused nothing is recorded. The time shows as no record, not as time away.</source>
      <translation>While paused nothing is recorded. The time shows as no record, not as time away.</translation>
    </message>
    <message>
      <source>Window titles</source>
      <translation>Window titles</translation>
    </message>
    <message>
      <source>Window titles and web addresses stay on this Mac. Sleep and heart data come from Velmora on your iPhone, and your daily summary goes back to it, straight over your Wi-Fi. We can't see either.</source>
      <translation>Window titles and web addresses stay on this computer. Sleep and heart data come from Velmora on your iPhone, and your daily summary goes back to it, straight over your Wi-Fi. We can't see either.</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>Windows</translation>
    </message>
    <message>
      <source>with a screen right before sleep</source>
      <translation>with a screen right before sleep</translation>
    </message>
    <message>
      <source>with a workout</source>
      <translation>with a workout</translation>
    </message>
    <message>
      <source>with fewer</source>
      <translation>with fewer</translation>
    </message>
    <message>
      <source>with less</source>
      <translation>with less</translation>
    </message>
    <message>
      <source>with lower HRV</source>
      <translation>with lower HRV</translation>
    </message>
    <message>
      <source>with more phone time</source>
      <translation>with more phone time</translation>
    </message>
    <message>
      <source>with more steps</source>
      <translation>with more steps</translation>
    </message>
    <message>
      <source>With these off, Velmora keeps only which app or site, and for how long.</source>
      <translation>With these off, Velmora keeps only which app or site, and for how long.</translation>
    </message>
    <message>
      <source>without</source>
      <translation>without</translation>
    </message>
    <message>
      <source>Work and browsing</source>
      <translation>Work and browsing</translation>
    </message>
    <message>
      <source>Work tools</source>
      <translation>Work tools</translation>
    </message>
    <message>
      <source>X</source>
      <translation>X</translation>
    </message>
    <message>
      <source>Yesterday</source>
      <translation>Yesterday</translation>
    </message>
    <message>
      <source>Yesterday in one line, each morning</source>
      <translation>Yesterday in one line, each morning</translation>
    </message>
    <message>
      <source>You can turn these on later in Settings › Sources.</source>
      <translation>You can turn these on later in Settings › Sources.</translation>
    </message>
    <message>
      <source>you fall asleep %@ earlier</source>
      <translation>you fall asleep %@ earlier</translation>
    </message>
    <message>
      <source>you fall asleep %@ later</source>
      <translation>you fall asleep %@ later</translation>
    </message>
    <message>
      <source>you sleep %@ less</source>
      <translation>you sleep %@ less</translation>
    </message>
    <message>
      <source>you sleep %@ more</source>
      <translation>you sleep %@ more</translation>
    </message>
    <message>
      <source>You slept %@ less than usual.</source>
      <translation>You slept %@ less than usual.</translation>
    </message>
    <message>
      <source>You slept %@ more than usual.</source>
      <translation>You slept %@ more than usual.</translation>
    </message>
    <message>
      <source>you spend %@ less on your iPhone</source>
      <translation>you spend %@ less on your iPhone</translation>
    </message>
    <message>
      <source>you spend %@ more on your iPhone</source>
      <translation>you spend %@ more on your iPhone</translation>
    </message>
    <message>
      <source>You were on screens %@ less than usual.</source>
      <translation>You were on screens %@ less than usual.</translation>
    </message>
    <message>
      <source>You were on screens %@ more than usual.</source>
      <translation>You were on screens %@ more than usual.</translation>
    </message>
    <message>
      <source>You're set. Your days since %@ are ready.</source>
      <translation>You're set. Your days since %@ are ready.</translation>
    </message>
    <message>
      <source>Your browsers keep their own history. Velmora reads it once, here on this Mac, so past weeks show which sites the time went to.</source>
      <translation>Your browsers keep their own history. Velmora reads it once, here on this computer, so past weeks show which sites the time went to.</translation>
    </message>
    <message>
      <source>Your browsing before today</source>
      <translation>Your browsing before today</translation>
    </message>
    <message>
      <source>Your Data</source>
      <translation>Your Data</translation>
    </message>
    <message>
      <source>Your day starts here. Velmora fills this in as it goes, nothing to log.</source>
      <translation>Your day starts here. Velmora fills this in as it goes, nothing to log.</translation>
    </message>
    <message>
      <source>Your earlier records are brought in.</source>
      <translation>Your earlier records are brought in.</translation>
    </message>
    <message>
      <source>Your first day starts now</source>
      <translation>Your first day starts now</translation>
    </message>
    <message>
      <source>Your history in Timing</source>
      <translation>Your history in Timing</translation>
    </message>
    <message>
      <source>Your iPhone and the last four weeks</source>
      <translation>Your iPhone and the last four weeks</translation>
    </message>
    <message>
      <source>Your iPhone's app time shows up here when Velmora can read it. Turn it on in Settings › Sources.</source>
      <translation>Your iPhone's app time shows up here if you bring a Mac's usage history to this computer. Choose the devices in Settings › Sources.</translation>
    </message>
    <message>
      <source>Your last %d days</source>
      <translation>Your last %d days</translation>
    </message>
    <message>
      <source>Your records and settings stay as they are.</source>
      <translation>Your records and settings stay as they are.</translation>
    </message>
    <message>
      <source>Your software sources offer no newer version.</source>
      <translation>Your software sources offer no newer version.</translation>
    </message>
    <message>
      <source>Your types and their hours</source>
      <translation>Your types and their hours</translation>
    </message>
    <message>
      <source>Your usual</source>
      <translation>Your usual</translation>
    </message>
    <message>
      <source>YouTube</source>
      <translation>YouTube</translation>
    </message>
    <message>
      <source>Zhihu</source>
      <translation>Zhihu</translation>
    </message>
    <message>
      <source>Zoom</source>
      <translation>Zoom</translation>
    </message>
    <message>
      <source>© The Velmora developers</source>
      <translation>© The Velmora developers</translation>
    </message>
    <message>
      <source>打不开数据库</source>
      <translation>The database can't be opened.</translation>
    </message>
  </context>
</TS>
