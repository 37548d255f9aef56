<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
  <context>
    <name>Velmora</name>
    <message>
      <source>%1$@ to %2$@</source>
      <translation>%1$@至%2$@</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ less than usual.</source>
      <translation>%1$@ 比平常少用了 %2$@。</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ more than usual.</source>
      <translation>%1$@ 比平常多用了 %2$@。</translation>
    </message>
    <message>
      <source>%1$d more under a minute, %2$@ in all</source>
      <translation>還有 %1$d 項不到一分鐘，共 %2$@</translation>
    </message>
    <message>
      <source>%@ %@</source>
      <translation>%@%@</translation>
    </message>
    <message>
      <source>%@ a day</source>
      <translation>每天 %@</translation>
    </message>
    <message>
      <source>%@ asleep</source>
      <translation>睡眠 %@</translation>
    </message>
    <message>
      <source>%@ in hidden apps</source>
      <translation>隱藏的應用程式 %@</translation>
    </message>
    <message>
      <source>%@ is hidden.</source>
      <translation>已隱藏 %@。</translation>
    </message>
    <message>
      <source>%@ is shown again.</source>
      <translation>已重新顯示 %@。</translation>
    </message>
    <message>
      <source>%@ less</source>
      <translation>少 %@</translation>
    </message>
    <message>
      <source>%@ less than usual</source>
      <translation>比平常少 %@</translation>
    </message>
    <message>
      <source>%@ more</source>
      <translation>多 %@</translation>
    </message>
    <message>
      <source>%@ more than usual</source>
      <translation>比平常多 %@</translation>
    </message>
    <message>
      <source>%@ moving</source>
      <translation>運動 %@</translation>
    </message>
    <message>
      <source>%@ of %@ at the Mac</source>
      <translation>電腦時間 %2$@ 中的 %1$@</translation>
    </message>
    <message>
      <source>%@ of waking hours</source>
      <translation>清醒時間的 %@</translation>
    </message>
    <message>
      <source>%@ off screen</source>
      <translation>離開螢幕 %@</translation>
    </message>
    <message>
      <source>%@ on screens</source>
      <translation>螢幕 %@</translation>
    </message>
    <message>
      <source>%@ steps</source>
      <translation>%@ 步</translation>
    </message>
    <message>
      <source>%@, %@.</source>
      <translation>%@，%@。</translation>
    </message>
    <message>
      <source>%@: %@ less a day than %@</source>
      <translation>%1$@：每天比%3$@少 %2$@</translation>
    </message>
    <message>
      <source>%@: %@ more a day than %@</source>
      <translation>%1$@：每天比%3$@多 %2$@</translation>
    </message>
    <message>
      <source>%d apps</source>
      <translation>%d 個應用程式</translation>
    </message>
    <message>
      <source>%d apps on your other devices</source>
      <translation>其他裝置上的 %d 個應用程式</translation>
    </message>
    <message>
      <source>%d days %@</source>
      <translation>%2$@（%1$d 天）</translation>
    </message>
    <message>
      <source>%d days with no screen records on this Mac are left out.</source>
      <translation>有 %d 天在這台電腦上沒有螢幕記錄，未計入。</translation>
    </message>
    <message>
      <source>%d min</source>
      <translation>%d 分鐘</translation>
    </message>
    <message>
      <source>%d moments, point at the strip to see each one</source>
      <translation>%d 個片段，指向色條可逐一查看</translation>
    </message>
    <message>
      <source>%d more</source>
      <translation>還有 %d 項</translation>
    </message>
    <message>
      <source>%d nights %@</source>
      <translation>%2$@（%1$d 晚）</translation>
    </message>
    <message>
      <source>%d results</source>
      <translation>%d 個結果</translation>
    </message>
    <message>
      <source>%d sites</source>
      <translation>%d 個網站</translation>
    </message>
    <message>
      <source>%d sites, %d hours of past browser time, put back where they belong.</source>
      <translation>%d 個網站、%d 小時的過往瀏覽時間，都已各歸其位。</translation>
    </message>
    <message>
      <source>%d stretches</source>
      <translation>%d 個時段</translation>
    </message>
    <message>
      <source>%d switches</source>
      <translation>%d 次切換</translation>
    </message>
    <message>
      <source>%d%% of this time</source>
      <translation>占這段時間的 %d%%</translation>
    </message>
    <message>
      <source>%lld</source>
      <translation>%lld</translation>
    </message>
    <message>
      <source>, </source>
      <translation>，</translation>
    </message>
    <message>
      <source>1 day %@</source>
      <translation>%@（1 天）</translation>
    </message>
    <message>
      <source>1 day with no screen records on this Mac is left out.</source>
      <translation>有 1 天在這台電腦上沒有螢幕記錄，未計入。</translation>
    </message>
    <message>
      <source>1 night %@</source>
      <translation>%@（1 晚）</translation>
    </message>
    <message>
      <source>&lt;1 min</source>
      <translation>&lt;1 分鐘</translation>
    </message>
    <message>
      <source>A day much like your usual one.</source>
      <translation>和平常差不多的一天。</translation>
    </message>
    <message>
      <source>A fall of sand is a day, its pile the total</source>
      <translation>一縷流沙是一天，沙堆是總量</translation>
    </message>
    <message>
      <source>A moon is a day, fuller with more screen time</source>
      <translation>一輪月是一天，螢幕時間越長越圓</translation>
    </message>
    <message>
      <source>A quiet day on this Mac.</source>
      <translation>這台電腦上安靜的一天。</translation>
    </message>
    <message>
      <source>A ridge is a day</source>
      <translation>一道山脊是一天</translation>
    </message>
    <message>
      <source>A ring is a day</source>
      <translation>一圈年輪是一天</translation>
    </message>
    <message>
      <source>A usual day: %@.</source>
      <translation>平常的一天：%@。</translation>
    </message>
    <message>
      <source>A wave is a day</source>
      <translation>一道浪是一天</translation>
    </message>
    <message>
      <source>About %1$@ a day, mostly %2$@–%3$@</source>
      <translation>每天約 %1$@，多在 %2$@–%3$@</translation>
    </message>
    <message>
      <source>About %@ a day, spread through the day</source>
      <translation>每天約 %@，分散在全天</translation>
    </message>
    <message>
      <source>about the same</source>
      <translation>大致相同</translation>
    </message>
    <message>
      <source>About Velmora</source>
      <translation>關於 Velmora</translation>
    </message>
    <message>
      <source>active</source>
      <translation>活躍</translation>
    </message>
    <message>
      <source>Adult sites</source>
      <translation>成人網站</translation>
    </message>
    <message>
      <source>after 7 hours or more</source>
      <translation>睡滿 7 小時之後</translation>
    </message>
    <message>
      <source>After nights under 6½ hours of sleep</source>
      <translation>前一晚睡不到 6 個半小時的日子</translation>
    </message>
    <message>
      <source>after short nights</source>
      <translation>睡得少之後</translation>
    </message>
    <message>
      <source>After three days of screens, Velmora starts comparing each day with your usual one.</source>
      <translation>記錄滿三天後，Velmora 會開始把每一天和你的平常做比較。</translation>
    </message>
    <message>
      <source>AI</source>
      <translation>AI</translation>
    </message>
    <message>
      <source>AI and learning</source>
      <translation>AI 與學習</translation>
    </message>
    <message>
      <source>Alipay</source>
      <translation>支付寶</translation>
    </message>
    <message>
      <source>Allow %@…</source>
      <translation>允許 %@…</translation>
    </message>
    <message>
      <source>Allow Full Disk Access in Settings › Sources so Velmora can read your last four weeks, and patterns appear right away.</source>
      <translation>在「設定 › 來源」中允許 Velmora 讀取來自 Mac 的使用記錄，規律就會馬上出現。</translation>
    </message>
    <message>
      <source>Allow Full Disk Access to see your other devices.</source>
      <translation>允許 Velmora 讀取來自 Mac 的使用記錄，即可看到其他裝置。</translation>
    </message>
    <message>
      <source>Allow Velmora to read the address of the tab in front, once per browser. Private windows are left out.</source>
      <translation>允許 Velmora 讀取目前分頁的網址，然後重新開啟瀏覽器。無痕視窗不會被記錄。</translation>
    </message>
    <message>
      <source>Allow…</source>
      <translation>允許…</translation>
    </message>
    <message>
      <source>Almost there. Log out and back in, and recording starts.</source>
      <translation>就快好了。登出再重新登入後就會開始記錄。</translation>
    </message>
    <message>
      <source>Almost there. Quit %@ and open it again, and Velmora can tell which site is in front.</source>
      <translation>就快好了。結束 %@ 再重新開啟，Velmora 就能知道目前是哪個網站。</translation>
    </message>
    <message>
      <source>An arc is a day</source>
      <translation>一道星軌是一天</translation>
    </message>
    <message>
      <source>Anonymous usage statistics</source>
      <translation>匿名使用統計</translation>
    </message>
    <message>
      <source>Another Mac is off at first: if you control it from this one, its time would count twice.</source>
      <translation>Mac 預設為關閉：如果你從這台電腦遠端控制它，時間會被重複計算。</translation>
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
      <translation>每小時切換次數</translation>
    </message>
    <message>
      <source>Apple Pay</source>
      <translation>Apple Pay</translation>
    </message>
    <message>
      <source>Apps</source>
      <translation>應用程式</translation>
    </message>
    <message>
      <source>Apps and windows</source>
      <translation>應用程式與視窗</translation>
    </message>
    <message>
      <source>Apps show up here as you use this Mac.</source>
      <translation>使用這台電腦時，應用程式會顯示在這裡。</translation>
    </message>
    <message>
      <source>Apps you use most</source>
      <translation>最常用的應用程式</translation>
    </message>
    <message>
      <source>Apps, websites, pages and the sleep and heart data on this Mac go away and can't be brought back. Your settings stay. Data in Apple Health on your iPhone is not touched.</source>
      <translation>這台電腦上的應用程式、網站、頁面以及睡眠與心臟資料都會被刪除，且無法復原。你的設定會保留，但你指定的類型除外。iPhone 上 Apple 健康中的資料不受影響。</translation>
    </message>
    <message>
      <source>Asleep</source>
      <translation>睡眠</translation>
    </message>
    <message>
      <source>Asleep %@ earlier than in %@</source>
      <translation>入睡比%2$@早 %1$@</translation>
    </message>
    <message>
      <source>Asleep %@ later than in %@</source>
      <translation>入睡比%2$@晚 %1$@</translation>
    </message>
    <message>
      <source>Asleep, a night</source>
      <translation>每晚睡眠</translation>
    </message>
    <message>
      <source>at or above it</source>
      <translation>持平或更高</translation>
    </message>
    <message>
      <source>Away from screens</source>
      <translation>離開螢幕</translation>
    </message>
    <message>
      <source>Away from screens %@ to %@.</source>
      <translation>%@至%@沒看螢幕。</translation>
    </message>
    <message>
      <source>Back %1$d times, %2$@ to %3$@</source>
      <translation>開啟 %1$d 次，%2$@至%3$@</translation>
    </message>
    <message>
      <source>Bilibili</source>
      <translation>嗶哩嗶哩</translation>
    </message>
    <message>
      <source>Books</source>
      <translation>書籍</translation>
    </message>
    <message>
      <source>Bring It In</source>
      <translation>匯入</translation>
    </message>
    <message>
      <source>Brought in. Your days go back to %@.</source>
      <translation>已匯入。你的記錄可追溯到%@。</translation>
    </message>
    <message>
      <source>Browsers</source>
      <translation>瀏覽器</translation>
    </message>
    <message>
      <source>Caixin</source>
      <translation>財新</translation>
    </message>
    <message>
      <source>Calendar</source>
      <translation>行事曆</translation>
    </message>
    <message>
      <source>Camera</source>
      <translation>相機</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>取消</translation>
    </message>
    <message>
      <source>Change how your day looks</source>
      <translation>更改一天的外觀</translation>
    </message>
    <message>
      <source>Chat and life</source>
      <translation>聊天與生活</translation>
    </message>
    <message>
      <source>ChatGPT</source>
      <translation>ChatGPT</translation>
    </message>
    <message>
      <source>Check for Updates…</source>
      <translation>檢查更新…</translation>
    </message>
    <message>
      <source>Checking for updates…</source>
      <translation>正在檢查更新…</translation>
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
      <translation>點按一段，查看其中的每個視窗與頁面</translation>
    </message>
    <message>
      <source>clicks</source>
      <translation>次點按</translation>
    </message>
    <message>
      <source>Compared with your last 14 days</source>
      <translation>與最近 14 天相比</translation>
    </message>
    <message>
      <source>Contact Us</source>
      <translation>聯絡我們</translation>
    </message>
    <message>
      <source>Continue</source>
      <translation>繼續</translation>
    </message>
    <message>
      <source>Copied</source>
      <translation>已拷貝</translation>
    </message>
    <message>
      <source>Copy Address</source>
      <translation>複製網址</translation>
    </message>
    <message>
      <source>Copy the diagnostic ID</source>
      <translation>複製診斷 ID</translation>
    </message>
    <message>
      <source>Couldn't save: %@</source>
      <translation>無法儲存：%@</translation>
    </message>
    <message>
      <source>Counted by site in Websites</source>
      <translation>依網站查看</translation>
    </message>
    <message>
      <source>Data folder</source>
      <translation>資料所在位置</translation>
    </message>
    <message>
      <source>Dating sites</source>
      <translation>交友網站</translation>
    </message>
    <message>
      <source>Day</source>
      <translation>日</translation>
    </message>
    <message>
      <source>Day %1$d of %2$@</source>
      <translation>%2$@ 年的第 %1$d 天</translation>
    </message>
    <message>
      <source>Days</source>
      <translation>日期</translation>
    </message>
    <message>
      <source>Days recorded</source>
      <translation>有記錄的天數</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>刪除</translation>
    </message>
    <message>
      <source>Delete All Data</source>
      <translation>刪除所有資料</translation>
    </message>
    <message>
      <source>Delete All Data…</source>
      <translation>刪除所有資料…</translation>
    </message>
    <message>
      <source>Delete everything Velmora has recorded?</source>
      <translation>刪除 Velmora 記錄的所有內容？</translation>
    </message>
    <message>
      <source>Desert</source>
      <translation>沙漠</translation>
    </message>
    <message>
      <source>Details to Keep</source>
      <translation>要保留的細節</translation>
    </message>
    <message>
      <source>Devices</source>
      <translation>裝置</translation>
    </message>
    <message>
      <source>Diagnostic ID</source>
      <translation>診斷 ID</translation>
    </message>
    <message>
      <source>DiDi</source>
      <translation>滴滴出行</translation>
    </message>
    <message>
      <source>done by then</source>
      <translation>在那之前結束</translation>
    </message>
    <message>
      <source>Douyin</source>
      <translation>抖音</translation>
    </message>
    <message>
      <source>Drag across to look at part of it</source>
      <translation>橫向拖曳可查看其中一段</translation>
    </message>
    <message>
      <source>Each day's shape, totals and one sentence go straight to Velmora on your iPhone over your Wi-Fi. App and website names only go if you turn that on. Window titles and web addresses never leave this Mac.</source>
      <translation>每天的形狀、總計與一句話會透過你的 Wi-Fi 直接傳送到 iPhone 上的 Velmora。應用程式與網站名稱只在你開啟後才會傳送。視窗標題與網址絕不會離開這台電腦。</translation>
    </message>
    <message>
      <source>Each one compares two kinds of your own days. Nothing here is advice, just what your days say.</source>
      <translation>每一則都在比較你自己的兩類日子。這裡沒有建議，只有記錄本身。</translation>
    </message>
    <message>
      <source>Each time you sit down at this Mac for five minutes or more shows up here.</source>
      <translation>每次在這台電腦前坐滿五分鐘，都會顯示在這裡。</translation>
    </message>
    <message>
      <source>Edge</source>
      <translation>Edge</translation>
    </message>
    <message>
      <source>Everyday services</source>
      <translation>生活服務</translation>
    </message>
    <message>
      <source>Everything stays on this Mac.</source>
      <translation>一切都只留在這台電腦上。</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>匯出</translation>
    </message>
    <message>
      <source>Export as CSV…</source>
      <translation>匯出為 CSV…</translation>
    </message>
    <message>
      <source>Finish Setting Up…</source>
      <translation>完成設定…</translation>
    </message>
    <message>
      <source>First seen</source>
      <translation>首次使用</translation>
    </message>
    <message>
      <source>For these sites Velmora keeps how long you were there, under the name you choose, and leaves out the address and page titles. Turning a kind on also changes what's already recorded. Stopping only affects visits from now on.</source>
      <translation>對這些網站，Velmora 只以你取的名稱記錄停留時間，不記錄網址與頁面標題。開啟某一類也會更改已有的記錄。停止只影響之後的造訪。</translation>
    </message>
    <message>
      <source>Forest</source>
      <translation>森林</translation>
    </message>
    <message>
      <source>from first to last</source>
      <translation>從頭到尾</translation>
    </message>
    <message>
      <source>From now on this site is recorded under a name you choose, without its address or page titles. What's already recorded changes too, and can't be changed back.</source>
      <translation>從現在起，這個網站會以你取的名稱記錄，不含網址與頁面標題。已有的記錄也會一併更改，且無法復原。</translation>
    </message>
    <message>
      <source>Gambling and betting sites</source>
      <translation>博弈網站</translation>
    </message>
    <message>
      <source>Games and fun</source>
      <translation>遊戲與娛樂</translation>
    </message>
    <message>
      <source>General</source>
      <translation>一般</translation>
    </message>
    <message>
      <source>Get the iPhone App</source>
      <translation>取得 iPhone App</translation>
    </message>
    <message>
      <source>Give your account permission to read %@ and everything in it.</source>
      <translation>請授予你的帳號讀取 %@ 及其中所有內容的權限。</translation>
    </message>
    <message>
      <source>Gmail</source>
      <translation>Gmail</translation>
    </message>
    <message>
      <source>Health</source>
      <translation>健康</translation>
    </message>
    <message>
      <source>Hidden</source>
      <translation>已隱藏</translation>
    </message>
    <message>
      <source>Hidden Apps</source>
      <translation>隱藏的應用程式</translation>
    </message>
    <message>
      <source>Hidden Websites</source>
      <translation>隱藏的網站</translation>
    </message>
    <message>
      <source>Hide</source>
      <translation>隱藏</translation>
    </message>
    <message>
      <source>Hide a website</source>
      <translation>隱藏網站</translation>
    </message>
    <message>
      <source>Hide an App…</source>
      <translation>隱藏應用程式…</translation>
    </message>
    <message>
      <source>Hide This App</source>
      <translation>隱藏此應用程式</translation>
    </message>
    <message>
      <source>Hide This Site</source>
      <translation>隱藏此網站</translation>
    </message>
    <message>
      <source>How last week's time by type compared with the week before.</source>
      <translation>上週各類型的時間與前一週相比如何。</translation>
    </message>
    <message>
      <source>HRV</source>
      <translation>HRV</translation>
    </message>
    <message>
      <source>In these %1$d days, you were on screens most around %2$@.</source>
      <translation>這 %1$d 天裡，你在%2$@前後看螢幕最多。</translation>
    </message>
    <message>
      <source>Include top apps and websites</source>
      <translation>包含最常用的應用程式與網站</translation>
    </message>
    <message>
      <source>Instagram</source>
      <translation>Instagram</translation>
    </message>
    <message>
      <source>Install and Reopen</source>
      <translation>安裝並重新開啟</translation>
    </message>
    <message>
      <source>Installing Velmora %@…</source>
      <translation>正在安裝 Velmora %@…</translation>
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
      <translation>需要管理員權限。</translation>
    </message>
    <message>
      <source>Keep only the time on %@?</source>
      <translation>對 %@ 只記錄時間？</translation>
    </message>
    <message>
      <source>Keep Time Only</source>
      <translation>只記錄時間</translation>
    </message>
    <message>
      <source>Keep Time Only…</source>
      <translation>只記錄時間…</translation>
    </message>
    <message>
      <source>Keep Velmora up to date</source>
      <translation>自動更新 Velmora</translation>
    </message>
    <message>
      <source>Kept on this Mac only</source>
      <translation>只儲存在這台電腦上</translation>
    </message>
    <message>
      <source>keystrokes</source>
      <translation>次按鍵</translation>
    </message>
    <message>
      <source>Kindle</source>
      <translation>Kindle</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>語言</translation>
    </message>
    <message>
      <source>Lark</source>
      <translation>飛書</translation>
    </message>
    <message>
      <source>Last screen at %@.</source>
      <translation>%@最後一次看螢幕。</translation>
    </message>
    <message>
      <source>Last seen</source>
      <translation>最後使用</translation>
    </message>
    <message>
      <source>Last seen %@</source>
      <translation>上次出現：%@</translation>
    </message>
    <message>
      <source>Last week</source>
      <translation>上週</translation>
    </message>
    <message>
      <source>Last week in a few lines, each Monday</source>
      <translation>每週一，幾句話回顧上週</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ less than the week before.</source>
      <translation>上週螢幕時間 %1$@，比前一週少 %2$@。</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ more than the week before.</source>
      <translation>上週螢幕時間 %1$@，比前一週多 %2$@。</translation>
    </message>
    <message>
      <source>Last week: %@ on screens, about the same as the week before.</source>
      <translation>上週螢幕時間 %@，和前一週差不多。</translation>
    </message>
    <message>
      <source>Last week: %@ on screens.</source>
      <translation>上週螢幕時間 %@。</translation>
    </message>
    <message>
      <source>Later</source>
      <translation>稍後</translation>
    </message>
    <message>
      <source>Learning</source>
      <translation>學習</translation>
    </message>
    <message>
      <source>Look</source>
      <translation>外觀</translation>
    </message>
    <message>
      <source>Mac</source>
      <translation>電腦</translation>
    </message>
    <message>
      <source>macOS already keeps which apps were open on this Mac and on your iPhone through iCloud. Needs Full Disk Access to read them.</source>
      <translation>從 Mac 帶來的使用記錄記著那台 Mac 與 iPhone 上開啟過哪些應用程式。Velmora 需要讀取其資料夾的權限。</translation>
    </message>
    <message>
      <source>Mail</source>
      <translation>郵件</translation>
    </message>
    <message>
      <source>Mail and chat</source>
      <translation>郵件與聊天</translation>
    </message>
    <message>
      <source>Maps</source>
      <translation>地圖</translation>
    </message>
    <message>
      <source>Meituan</source>
      <translation>美團</translation>
    </message>
    <message>
      <source>Menu</source>
      <translation>選單</translation>
    </message>
    <message>
      <source>Messages</source>
      <translation>訊息</translation>
    </message>
    <message>
      <source>midnight</source>
      <translation>午夜</translation>
    </message>
    <message>
      <source>Money</source>
      <translation>理財</translation>
    </message>
    <message>
      <source>Month</source>
      <translation>月</translation>
    </message>
    <message>
      <source>Moon</source>
      <translation>月亮</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%), then %3$@, about %4$@ a day.</source>
      <translation>主要花在「%1$@」（%2$d%%），其次是「%3$@」，每天約 %4$@。</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%).</source>
      <translation>主要花在「%1$@」（%2$d%%）。</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@), then %3$@ (%4$@).</source>
      <translation>螢幕時間主要花在「%1$@」（%2$@），其次是「%3$@」（%4$@）。</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@).</source>
      <translation>螢幕時間主要花在「%1$@」（%2$@）。</translation>
    </message>
    <message>
      <source>Most of your long making stretches happen between %@ and %@.</source>
      <translation>你的長時間專注大多在%@到%@之間。</translation>
    </message>
    <message>
      <source>Mountain</source>
      <translation>山</translation>
    </message>
    <message>
      <source>Moved most: %@.</source>
      <translation>變化最大：%@。</translation>
    </message>
    <message>
      <source>Moving</source>
      <translation>運動</translation>
    </message>
    <message>
      <source>Music</source>
      <translation>音樂</translation>
    </message>
    <message>
      <source>My sites</source>
      <translation>我的網站</translation>
    </message>
    <message>
      <source>Name to show, like Break</source>
      <translation>顯示的名稱，例如「休息」</translation>
    </message>
    <message>
      <source>Netflix</source>
      <translation>Netflix</translation>
    </message>
    <message>
      <source>never</source>
      <translation>從未</translation>
    </message>
    <message>
      <source>New versions download in the background and install while you are away from your Mac.</source>
      <translation>新版本會在背景下載，並在你離開電腦時安裝。如果需要密碼，可從 Velmora 選單中安裝。</translation>
    </message>
    <message>
      <source>News</source>
      <translation>新聞</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>下一個</translation>
    </message>
    <message>
      <source>Next Month</source>
      <translation>下個月</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ less.</source>
      <translation>睡前半小時還在看螢幕的晚上，你少睡 %@。</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ more.</source>
      <translation>睡前半小時還在看螢幕的晚上，你多睡 %@。</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ less.</source>
      <translation>%@後還在看螢幕的晚上，你少睡 %@。</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ more.</source>
      <translation>%@後還在看螢幕的晚上，你多睡 %@。</translation>
    </message>
    <message>
      <source>No other apps are open</source>
      <translation>沒有其他開啟的應用程式</translation>
    </message>
    <message>
      <source>No other devices</source>
      <translation>沒有其他裝置</translation>
    </message>
    <message>
      <source>No other devices yet. Devices signed in to the same Apple Account show up here.</source>
      <translation>還沒有其他裝置。把 Mac 的使用記錄帶到這台電腦後，它們會顯示在這裡。</translation>
    </message>
    <message>
      <source>No patterns yet</source>
      <translation>還沒有規律</translation>
    </message>
    <message>
      <source>No results</source>
      <translation>沒有結果</translation>
    </message>
    <message>
      <source>No stretches this day</source>
      <translation>這一天沒有時段</translation>
    </message>
    <message>
      <source>No supported browser found. Safari, Chrome, Edge, Arc, Brave, Vivaldi, Dia and ego work.</source>
      <translation>找不到支援的瀏覽器。支援 Chrome、Chromium、Edge、Brave 與 Vivaldi。</translation>
    </message>
    <message>
      <source>No websites yet</source>
      <translation>還沒有網站</translation>
    </message>
    <message>
      <source>None yet. Right-click a site in Websites and choose Keep Time Only.</source>
      <translation>還沒有。在「網站」中對一個網站按右鍵，選擇「只記錄時間」。</translation>
    </message>
    <message>
      <source>noon</source>
      <translation>中午</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>備忘錄</translation>
    </message>
    <message>
      <source>Nothing recorded</source>
      <translation>沒有記錄</translation>
    </message>
    <message>
      <source>Nothing recorded this day.</source>
      <translation>這一天沒有記錄。</translation>
    </message>
    <message>
      <source>Nothing this month yet</source>
      <translation>這個月還沒有記錄</translation>
    </message>
    <message>
      <source>Nothing was deleted</source>
      <translation>未刪除任何內容</translation>
    </message>
    <message>
      <source>Off screen</source>
      <translation>離開螢幕</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>確定</translation>
    </message>
    <message>
      <source>On</source>
      <translation>已開啟</translation>
    </message>
    <message>
      <source>On %1$d of %2$d days, about %3$@ a day</source>
      <translation>%2$d 天中有 %1$d 天，每天約 %3$@</translation>
    </message>
    <message>
      <source>On a screen now.</source>
      <translation>現在正在看螢幕。</translation>
    </message>
    <message>
      <source>on a screen past %@</source>
      <translation>%@後還在看螢幕</translation>
    </message>
    <message>
      <source>On days with more than %@ on your iPhone</source>
      <translation>iPhone 用了超過 %@的日子</translation>
    </message>
    <message>
      <source>On days you walk more than %@ steps</source>
      <translation>步數超過 %@ 的日子</translation>
    </message>
    <message>
      <source>On days you work out</source>
      <translation>有運動的日子</translation>
    </message>
    <message>
      <source>On mornings your HRV is below your usual %d ms</source>
      <translation>早上 HRV 低於平常 %d 毫秒這個水準的日子</translation>
    </message>
    <message>
      <source>On screens</source>
      <translation>螢幕時間</translation>
    </message>
    <message>
      <source>On screens in %d stretches, %@ in all.</source>
      <translation>螢幕時間分 %d 段，共 %@。</translation>
    </message>
    <message>
      <source>On screens in one long stretch, %@ in all.</source>
      <translation>螢幕時間連成一整段，共 %@。</translation>
    </message>
    <message>
      <source>on screens since %@</source>
      <translation>%@以來的螢幕時間</translation>
    </message>
    <message>
      <source>On screens, a day</source>
      <translation>每天螢幕時間</translation>
    </message>
    <message>
      <source>On the Mac</source>
      <translation>用電腦</translation>
    </message>
    <message>
      <source>One mark is a day</source>
      <translation>一格是一天</translation>
    </message>
    <message>
      <source>Open Page</source>
      <translation>開啟頁面</translation>
    </message>
    <message>
      <source>Open Settings…</source>
      <translation>修正權限…</translation>
    </message>
    <message>
      <source>Open Tracking Settings…</source>
      <translation>開啟記錄設定…</translation>
    </message>
    <message>
      <source>Open Velmora</source>
      <translation>開啟 Velmora</translation>
    </message>
    <message>
      <source>Open Velmora when you log in</source>
      <translation>登入時開啟 Velmora</translation>
    </message>
    <message>
      <source>Open Velmora…</source>
      <translation>開啟 Velmora…</translation>
    </message>
    <message>
      <source>Open Website</source>
      <translation>開啟網站</translation>
    </message>
    <message>
      <source>Open your browser to finish.</source>
      <translation>開啟瀏覽器即可完成。</translation>
    </message>
    <message>
      <source>Opens a menu.</source>
      <translation>開啟選單。</translation>
    </message>
    <message>
      <source>Optional</source>
      <translation>選用</translation>
    </message>
    <message>
      <source>Other Devices</source>
      <translation>其他裝置</translation>
    </message>
    <message>
      <source>Other Mac</source>
      <translation>Mac</translation>
    </message>
    <message>
      <source>Out moving at %@.</source>
      <translation>%@出門活動。</translation>
    </message>
    <message>
      <source>Overview</source>
      <translation>總覽</translation>
    </message>
    <message>
      <source>Page titles and addresses</source>
      <translation>頁面標題與網址</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>頁面</translation>
    </message>
    <message>
      <source>Pages on a hidden site, and its subdomains, are kept as time in the browser only.</source>
      <translation>隱藏網站及其子網域上的頁面，只記為瀏覽器的使用時間。</translation>
    </message>
    <message>
      <source>Pattern</source>
      <translation>規律</translation>
    </message>
    <message>
      <source>Patterns</source>
      <translation>規律</translation>
    </message>
    <message>
      <source>Patterns appear after %d days with your screens and sleep. Nothing to do but live them.</source>
      <translation>有了 %d 天的螢幕與睡眠記錄後，規律就會出現。照常生活就好。</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>暫停</translation>
    </message>
    <message>
      <source>Pause 1 Hour</source>
      <translation>暫停 1 小時</translation>
    </message>
    <message>
      <source>Pause for 1 Hour</source>
      <translation>暫停 1 小時</translation>
    </message>
    <message>
      <source>Pause Recording</source>
      <translation>暫停記錄</translation>
    </message>
    <message>
      <source>Pause Until Tomorrow</source>
      <translation>暫停到明天</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>已暫停</translation>
    </message>
    <message>
      <source>Paused until %@</source>
      <translation>已暫停至 %@</translation>
    </message>
    <message>
      <source>Phone</source>
      <translation>電話</translation>
    </message>
    <message>
      <source>Phone call</source>
      <translation>通話</translation>
    </message>
    <message>
      <source>Photos</source>
      <translation>照片</translation>
    </message>
    <message>
      <source>Pick how your day looks</source>
      <translation>為你的一天選個外觀</translation>
    </message>
    <message>
      <source>Podcasts</source>
      <translation>Podcast</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>上一個</translation>
    </message>
    <message>
      <source>Previous Month</source>
      <translation>上個月</translation>
    </message>
    <message>
      <source>Privacy</source>
      <translation>隱私權</translation>
    </message>
    <message>
      <source>Privacy Policy</source>
      <translation>隱私權政策</translation>
    </message>
    <message>
      <source>Private browsing</source>
      <translation>私密瀏覽</translation>
    </message>
    <message>
      <source>Putting your days together…</source>
      <translation>正在整理你的日子…</translation>
    </message>
    <message>
      <source>QQ</source>
      <translation>QQ</translation>
    </message>
    <message>
      <source>Quit Velmora</source>
      <translation>結束 Velmora</translation>
    </message>
    <message>
      <source>Range</source>
      <translation>範圍</translation>
    </message>
    <message>
      <source>Read your browsers' history. Nothing from before Velmora needed it.</source>
      <translation>已讀取瀏覽記錄。Velmora 之前的時間沒有需要補上的。</translation>
    </message>
    <message>
      <source>Reading</source>
      <translation>閱讀</translation>
    </message>
    <message>
      <source>Reading…</source>
      <translation>正在讀取…</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>記錄中</translation>
    </message>
    <message>
      <source>Reddit</source>
      <translation>Reddit</translation>
    </message>
    <message>
      <source>RedNote</source>
      <translation>小紅書</translation>
    </message>
    <message>
      <source>Reopen Now</source>
      <translation>立即重新開啟</translation>
    </message>
    <message>
      <source>Resting HR</source>
      <translation>靜止心率</translation>
    </message>
    <message>
      <source>Resume</source>
      <translation>繼續</translation>
    </message>
    <message>
      <source>Resume Recording</source>
      <translation>繼續記錄</translation>
    </message>
    <message>
      <source>Safari</source>
      <translation>Safari</translation>
    </message>
    <message>
      <source>Safari's history needs Full Disk Access.</source>
      <translation>無法讀取 Safari 的瀏覽記錄。</translation>
    </message>
    <message>
      <source>Same as macOS</source>
      <translation>跟隨系統</translation>
    </message>
    <message>
      <source>Same days, same numbers, six ways to draw them. You can change it any time in Settings.</source>
      <translation>同樣的日子，同樣的數字，六種畫法。隨時可以在設定中更改。</translation>
    </message>
    <message>
      <source>Saved %@ records.</source>
      <translation>已儲存 %@ 筆記錄。</translation>
    </message>
    <message>
      <source>Screens %@</source>
      <translation>螢幕 %@</translation>
    </message>
    <message>
      <source>screens take up %d percentage points less of your waking time</source>
      <translation>螢幕時間占清醒時間的比例低 %d 個百分點</translation>
    </message>
    <message>
      <source>screens take up %d percentage points more of your waking time</source>
      <translation>螢幕時間占清醒時間的比例高 %d 個百分點</translation>
    </message>
    <message>
      <source>Sea</source>
      <translation>海</translation>
    </message>
    <message>
      <source>Search</source>
      <translation>搜尋</translation>
    </message>
    <message>
      <source>Search and lookup</source>
      <translation>搜尋與查詢</translation>
    </message>
    <message>
      <source>Search cleared</source>
      <translation>已清除搜尋</translation>
    </message>
    <message>
      <source>Search sites and pages</source>
      <translation>搜尋網站與頁面</translation>
    </message>
    <message>
      <source>Select a row to see when it happened, its pages, and what to do with it.</source>
      <translation>選擇一列，查看它的使用時間、頁面與可用操作。</translation>
    </message>
    <message>
      <source>Send Feedback…</source>
      <translation>傳送意見回饋…</translation>
    </message>
    <message>
      <source>Sends a random install ID, which parts of Velmora you open and whether sync worked. Never window titles, web addresses, app names, or any sleep or heart numbers.</source>
      <translation>傳送隨機的安裝 ID、你開啟了 Velmora 的哪些部分，以及同步是否成功。絕不傳送視窗標題、網址、應用程式名稱或任何睡眠與心臟數據。</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>設定</translation>
    </message>
    <message>
      <source>Settings…</source>
      <translation>設定…</translation>
    </message>
    <message>
      <source>Shopping</source>
      <translation>購物</translation>
    </message>
    <message>
      <source>Show</source>
      <translation>顯示</translation>
    </message>
    <message>
      <source>Show %@ again</source>
      <translation>重新顯示 %@</translation>
    </message>
    <message>
      <source>Show All</source>
      <translation>顯示全部</translation>
    </message>
    <message>
      <source>Show Data Folder</source>
      <translation>顯示資料所在位置</translation>
    </message>
    <message>
      <source>Show in Finder</source>
      <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
      <source>Show my days in Velmora on iPhone</source>
      <translation>在 iPhone 的 Velmora 中顯示我的日子</translation>
    </message>
    <message>
      <source>Show these as</source>
      <translation>顯示為</translation>
    </message>
    <message>
      <source>Sites you visit most</source>
      <translation>最常造訪的網站</translation>
    </message>
    <message>
      <source>Sleep %@</source>
      <translation>睡眠 %@</translation>
    </message>
    <message>
      <source>Sleep and heart are coming in. Update Velmora on your iPhone to add steps and workouts.</source>
      <translation>已在接收睡眠與心臟資料。更新 iPhone 上的 Velmora 即可加入步數與運動。</translation>
    </message>
    <message>
      <source>Sleep and heart data come from Apple Health, sent straight from your iPhone.</source>
      <translation>睡眠與心臟資料來自 Apple 健康，由你的 iPhone 直接傳送。</translation>
    </message>
    <message>
      <source>Sleep, heart and movement</source>
      <translation>睡眠、心臟與運動</translation>
    </message>
    <message>
      <source>Sleep, heart rate, steps and workouts from Apple Health, a year back. Velmora on your iPhone sends them straight to this Mac over your Wi-Fi.</source>
      <translation>Apple 健康中過去一年的睡眠、心率、步數與運動。iPhone 上的 Velmora 會透過你的 Wi-Fi 直接傳送到這台電腦。</translation>
    </message>
    <message>
      <source>Sleep, screens and the time in between, kept for you. Nothing to log, nothing to tag.</source>
      <translation>睡眠、螢幕，以及其間的時光，都替你記下。不必手動記錄，也不用加標籤。</translation>
    </message>
    <message>
      <source>So far, a usual day: %@.</source>
      <translation>到目前為止，平常的一天：%@。</translation>
    </message>
    <message>
      <source>Social</source>
      <translation>社群</translation>
    </message>
    <message>
      <source>Some sites and apps aren't sorted yet. Right-click one in the list to give it a type.</source>
      <translation>有些網站與應用程式還沒有分類。在列表中按右鍵即可指定類型。</translation>
    </message>
    <message>
      <source>Sort…</source>
      <translation>分類…</translation>
    </message>
    <message>
      <source>Sources</source>
      <translation>來源</translation>
    </message>
    <message>
      <source>Spotify</source>
      <translation>Spotify</translation>
    </message>
    <message>
      <source>Stars</source>
      <translation>星空</translation>
    </message>
    <message>
      <source>Steps</source>
      <translation>步數</translation>
    </message>
    <message>
      <source>Still on a screen at midnight.</source>
      <translation>午夜時還在看螢幕。</translation>
    </message>
    <message>
      <source>Stop</source>
      <translation>停止</translation>
    </message>
    <message>
      <source>Stop naming %@</source>
      <translation>不再只記錄 %@ 的時間</translation>
    </message>
    <message>
      <source>Stretches</source>
      <translation>時段</translation>
    </message>
    <message>
      <source>switches an hour</source>
      <translation>次切換/小時</translation>
    </message>
    <message>
      <source>Taobao</source>
      <translation>淘寶</translation>
    </message>
    <message>
      <source>Telegram</source>
      <translation>Telegram</translation>
    </message>
    <message>
      <source>Tencent Meeting</source>
      <translation>騰訊會議</translation>
    </message>
    <message>
      <source>TestFlight</source>
      <translation>TestFlight</translation>
    </message>
    <message>
      <source>That didn't work, and nothing was changed.</source>
      <translation>沒有成功，也未做任何更改。</translation>
    </message>
    <message>
      <source>The app is hidden.</source>
      <translation>已隱藏該 App。</translation>
    </message>
    <message>
      <source>The change couldn't be saved</source>
      <translation>無法儲存變更</translation>
    </message>
    <message>
      <source>The file belongs to another program.</source>
      <translation>這個檔案屬於其他程式。</translation>
    </message>
    <message>
      <source>The login item couldn't be changed</source>
      <translation>無法變更登入項目</translation>
    </message>
    <message>
      <source>The look changes the main window, the menu bar and the Dock icon here, and Velmora on your iPhone.</source>
      <translation>外觀會改變這裡的主視窗、視窗圖示與系統匣圖示，以及 iPhone 上的 Velmora。</translation>
    </message>
    <message>
      <source>The records could not be read.</source>
      <translation>無法讀取記錄。</translation>
    </message>
    <message>
      <source>The shape of yesterday in one sentence, once between 9 and 12. Nothing else.</source>
      <translation>在 9 點到 12 點之間，用一句話說說昨天。僅此一次。</translation>
    </message>
    <message>
      <source>The tick is your usual</source>
      <translation>刻度是你的平常水準</translation>
    </message>
    <message>
      <source>This copy wasn't installed as a package. Update it the way you installed it.</source>
      <translation>這份程式不是以套件形式安裝的。請用當初的安裝方式更新。</translation>
    </message>
    <message>
      <source>This day</source>
      <translation>這一天</translation>
    </message>
    <message>
      <source>This desktop doesn't tell other apps which window is in front. GNOME, KDE Plasma, Sway and X11 desktops do.</source>
      <translation>這個桌面環境不會告訴其他應用程式哪個視窗在最前面。GNOME、KDE Plasma、Sway 與 X11 桌面可以。</translation>
    </message>
    <message>
      <source>This Mac</source>
      <translation>這台電腦</translation>
    </message>
    <message>
      <source>This month</source>
      <translation>這個月</translation>
    </message>
    <message>
      <source>This month by type</source>
      <translation>這個月各類型的時間</translation>
    </message>
    <message>
      <source>This month fills in as your days go by.</source>
      <translation>日子一天天過去，這裡會慢慢填滿。</translation>
    </message>
    <message>
      <source>This week</source>
      <translation>這一週</translation>
    </message>
    <message>
      <source>Tianyancha</source>
      <translation>天眼查</translation>
    </message>
    <message>
      <source>TikTok</source>
      <translation>TikTok</translation>
    </message>
    <message>
      <source>Time by mountain light. A ridge for every day.</source>
      <translation>以山色計時，一天一道山脊。</translation>
    </message>
    <message>
      <source>Time by the hourglass. A fall of sand for every day.</source>
      <translation>以沙漏計時，一天一縷流沙。</translation>
    </message>
    <message>
      <source>Time by the phases. A moon for every day.</source>
      <translation>以月相計時，一天一輪月。</translation>
    </message>
    <message>
      <source>Time by the tides. A wave for every day.</source>
      <translation>以潮汐計時，一天一道浪。</translation>
    </message>
    <message>
      <source>Time by the turning sky. An arc for every day.</source>
      <translation>以斗轉星移計時，一天一道星軌。</translation>
    </message>
    <message>
      <source>Time by tree rings. A ring for every day.</source>
      <translation>以年輪計時，一天一圈。</translation>
    </message>
    <message>
      <source>Time by type</source>
      <translation>各類型的時間</translation>
    </message>
    <message>
      <source>Time in a hidden app still counts as screen time, as "Hidden", with no app name, window or page.</source>
      <translation>隱藏應用程式的時間仍會以「已隱藏」計入螢幕時間，不含名稱、視窗或頁面。</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points less of your waking time</source>
      <translation>離開螢幕的時間占清醒時間的比例低 %d 個百分點</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points more of your waking time</source>
      <translation>離開螢幕的時間占清醒時間的比例高 %d 個百分點</translation>
    </message>
    <message>
      <source>Time Only</source>
      <translation>只記錄時間</translation>
    </message>
    <message>
      <source>Times back</source>
      <translation>開啟次數</translation>
    </message>
    <message>
      <source>Timing has been keeping this Mac's apps for a while. Velmora reads them once, here on this Mac, so your months and patterns start with months instead of days.</source>
      <translation>Timing 記錄過你在 Mac 上用的應用程式。Velmora 只在這台電腦上讀取一次，讓月份與規律一開始就有好幾個月的資料。</translation>
    </message>
    <message>
      <source>To show the names and icons of apps on your other devices, Velmora looks up their App Store IDs in Apple's public App Store directory. Nothing about you is sent.</source>
      <translation>為了顯示其他裝置上應用程式的名稱與圖示，Velmora 會在 Apple 公開的 App Store 目錄中查詢它們的 ID。不會傳送任何關於你的資訊。</translation>
    </message>
    <message>
      <source>Today</source>
      <translation>今天</translation>
    </message>
    <message>
      <source>today</source>
      <translation>今天</translation>
    </message>
    <message>
      <source>Today: %@</source>
      <translation>今天：%@</translation>
    </message>
    <message>
      <source>Tracking</source>
      <translation>記錄</translation>
    </message>
    <message>
      <source>Try again later.</source>
      <translation>請稍後再試。</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>類型</translation>
    </message>
    <message>
      <source>Type, %@</source>
      <translation>類型，%@</translation>
    </message>
    <message>
      <source>Unbroken at the Mac</source>
      <translation>電腦前連續專注</translation>
    </message>
    <message>
      <source>Unbroken: 45 minutes or more with few app switches</source>
      <translation>連續專注：45 分鐘以上且很少切換應用程式</translation>
    </message>
    <message>
      <source>Uncategorized</source>
      <translation>未分類</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>未知</translation>
    </message>
    <message>
      <source>Unnamed site</source>
      <translation>未命名網站</translation>
    </message>
    <message>
      <source>Until %@</source>
      <translation>至 %@</translation>
    </message>
    <message>
      <source>Until Tomorrow</source>
      <translation>到明天</translation>
    </message>
    <message>
      <source>Up at %@.</source>
      <translation>%@起床。</translation>
    </message>
    <message>
      <source>Update to %@ and Reopen</source>
      <translation>更新到 %@ 並重新開啟</translation>
    </message>
    <message>
      <source>Updates arrive through PackageKit, free software under the GNU GPL.</source>
      <translation>更新透過 PackageKit 取得，它是採用 GNU GPL 的自由軟體。</translation>
    </message>
    <message>
      <source>Updates come through PackageKit, which this system doesn't have. Use your package manager instead.</source>
      <translation>更新透過 PackageKit 取得，但此系統沒有安裝它。請改用套件管理員。</translation>
    </message>
    <message>
      <source>Usually asleep by %@.</source>
      <translation>通常在%@前入睡。</translation>
    </message>
    <message>
      <source>UU Remote</source>
      <translation>UU 遠端</translation>
    </message>
    <message>
      <source>Velmora</source>
      <translation>Velmora</translation>
    </message>
    <message>
      <source>Velmora %@ is available</source>
      <translation>Velmora %@ 現已推出</translation>
    </message>
    <message>
      <source>Velmora asks browsers through the desktop's accessibility service, which isn't running. Install at-spi2-core and log in again.</source>
      <translation>Velmora 透過桌面的無障礙服務詢問瀏覽器，但該服務未執行。請安裝 at-spi2-core 後重新登入。</translation>
    </message>
    <message>
      <source>Velmora can't be updated</source>
      <translation>無法更新 Velmora</translation>
    </message>
    <message>
      <source>Velmora can't open its records</source>
      <translation>Velmora 無法開啟記錄</translation>
    </message>
    <message>
      <source>Velmora couldn't write its entry in the autostart folder, so nothing has changed. Check that you can write to that folder, then try again.</source>
      <translation>Velmora 無法在自動啟動資料夾中寫入它的項目，一切維持原樣。請確認你可以寫入該資料夾後再試一次。</translation>
    </message>
    <message>
      <source>Velmora couldn't write to its records, so everything is as it was. Check that the disk has room, then try again.</source>
      <translation>Velmora 無法寫入記錄，一切維持原樣。請確認磁碟還有空間後再試一次。</translation>
    </message>
    <message>
      <source>Velmora found no earlier records on this Mac, so it starts from today. Come back this evening: your day will already have a shape.</source>
      <translation>Velmora 在這台電腦上沒有找到更早的記錄，所以從今天開始。今晚再來看看，你的一天就已經有了形狀。</translation>
    </message>
    <message>
      <source>Velmora found your last %d days</source>
      <translation>Velmora 找到了你最近 %d 天的記錄</translation>
    </message>
    <message>
      <source>Velmora is up to date</source>
      <translation>Velmora 已是最新版本</translation>
    </message>
    <message>
      <source>Velmora needs a small GNOME extension, but all extensions are switched off. Switch them on in the Extensions app, then try again.</source>
      <translation>Velmora 需要一個小型 GNOME 擴充套件，但所有擴充套件都已關閉。請在「擴充套件」應用程式中開啟，然後再試一次。</translation>
    </message>
    <message>
      <source>Velmora reads the address of the tab in front to show which sites and pages your time went to. Private and incognito windows are left out. Firefox can't be read.</source>
      <translation>Velmora 會讀取目前分頁的網址，以顯示時間花在哪些網站與頁面。私密視窗與無痕視窗不會被記錄。無法讀取 Firefox。</translation>
    </message>
    <message>
      <source>Velmora Settings</source>
      <translation>Velmora 設定</translation>
    </message>
    <message>
      <source>Velmora switches language when it opens again.</source>
      <translation>Velmora 會在重新開啟後切換語言。</translation>
    </message>
    <message>
      <source>Version %@ (%@)</source>
      <translation>版本 %@（%@）</translation>
    </message>
    <message>
      <source>Video and music</source>
      <translation>影片與音樂</translation>
    </message>
    <message>
      <source>vs. the month before</source>
      <translation>對比前一個月</translation>
    </message>
    <message>
      <source>vs. the week before</source>
      <translation>對比前一週</translation>
    </message>
    <message>
      <source>vs. your last 7 days</source>
      <translation>對比最近 7 天</translation>
    </message>
    <message>
      <source>Watch</source>
      <translation>Watch</translation>
    </message>
    <message>
      <source>Website</source>
      <translation>網站</translation>
    </message>
    <message>
      <source>Websites</source>
      <translation>網站</translation>
    </message>
    <message>
      <source>Websites and pages</source>
      <translation>網站與頁面</translation>
    </message>
    <message>
      <source>WeChat</source>
      <translation>微信</translation>
    </message>
    <message>
      <source>Week</source>
      <translation>週</translation>
    </message>
    <message>
      <source>Weibo</source>
      <translation>微博</translation>
    </message>
    <message>
      <source>Welcome to Velmora</source>
      <translation>歡迎使用 Velmora</translation>
    </message>
    <message>
      <source>What %d days of your days say</source>
      <translation>%d 天的記錄說了什麼</translation>
    </message>
    <message>
      <source>What %d months of your days say</source>
      <translation>%d 個月的記錄說了什麼</translation>
    </message>
    <message>
      <source>What %d weeks of your days say</source>
      <translation>%d 週的記錄說了什麼</translation>
    </message>
    <message>
      <source>What 1 day of your days says</source>
      <translation>1 天的記錄說了什麼</translation>
    </message>
    <message>
      <source>WhatsApp</source>
      <translation>WhatsApp</translation>
    </message>
    <message>
      <source>Where the Time Went</source>
      <translation>時間都去哪了</translation>
    </message>
    <message>
      <source>Where your 24 hours go</source>
      <translation>你的 24 小時去了哪裡</translation>
    </message>
    <message>
      <source>Which app and site is in front, and whether you're at the keyboard. Window titles stay on this Mac.</source>
      <translation>目前在用哪個應用程式與網站，以及你是否在電腦前。視窗標題只留在這台電腦上。</translation>
    </message>
    <message>
      <source>Which site and page each minute in your browser went to. Allow it when macOS asks, once per browser. Private windows are left out.</source>
      <translation>瀏覽器裡的每一分鐘花在哪個網站與頁面。允許後會開啟桌面的無障礙服務，接著請重新開啟瀏覽器。無痕視窗不會被記錄。</translation>
    </message>
    <message>
      <source>While paused nothing is recorded. The time shows as no record, not as time away.</source>
      <translation>暫停期間不會記錄任何內容。這段時間會顯示為沒有記錄，而不是離開。</translation>
    </message>
    <message>
      <source>Window titles</source>
      <translation>視窗標題</translation>
    </message>
    <message>
      <source>Window titles and web addresses stay on this Mac. Sleep and heart data come from Velmora on your iPhone, and your daily summary goes back to it, straight over your Wi-Fi. We can't see either.</source>
      <translation>視窗標題與網址只留在這台電腦上。睡眠與心臟資料來自 iPhone 上的 Velmora，每日摘要也會傳回那裡，全都直接透過你的 Wi-Fi 傳輸。兩者我們都看不到。</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>視窗</translation>
    </message>
    <message>
      <source>with a screen right before sleep</source>
      <translation>睡前看螢幕</translation>
    </message>
    <message>
      <source>with a workout</source>
      <translation>有運動</translation>
    </message>
    <message>
      <source>with fewer</source>
      <translation>步數較少</translation>
    </message>
    <message>
      <source>with less</source>
      <translation>用得少</translation>
    </message>
    <message>
      <source>with lower HRV</source>
      <translation>HRV 較低</translation>
    </message>
    <message>
      <source>with more phone time</source>
      <translation>手機用得多</translation>
    </message>
    <message>
      <source>with more steps</source>
      <translation>步數較多</translation>
    </message>
    <message>
      <source>With these off, Velmora keeps only which app or site, and for how long.</source>
      <translation>關閉後，Velmora 只記錄是哪個應用程式或網站，以及用了多久。</translation>
    </message>
    <message>
      <source>without</source>
      <translation>沒有</translation>
    </message>
    <message>
      <source>Work and browsing</source>
      <translation>工作與瀏覽</translation>
    </message>
    <message>
      <source>Work tools</source>
      <translation>工作工具</translation>
    </message>
    <message>
      <source>X</source>
      <translation>X</translation>
    </message>
    <message>
      <source>Yesterday</source>
      <translation>昨天</translation>
    </message>
    <message>
      <source>Yesterday in one line, each morning</source>
      <translation>每天早上，一句話回顧昨天</translation>
    </message>
    <message>
      <source>You can turn these on later in Settings › Sources.</source>
      <translation>之後也可以在「設定 › 來源」中開啟。</translation>
    </message>
    <message>
      <source>you fall asleep %@ earlier</source>
      <translation>你入睡早 %@</translation>
    </message>
    <message>
      <source>you fall asleep %@ later</source>
      <translation>你入睡晚 %@</translation>
    </message>
    <message>
      <source>you sleep %@ less</source>
      <translation>你少睡 %@</translation>
    </message>
    <message>
      <source>you sleep %@ more</source>
      <translation>你多睡 %@</translation>
    </message>
    <message>
      <source>You slept %@ less than usual.</source>
      <translation>你比平常少睡了 %@。</translation>
    </message>
    <message>
      <source>You slept %@ more than usual.</source>
      <translation>你比平常多睡了 %@。</translation>
    </message>
    <message>
      <source>you spend %@ less on your iPhone</source>
      <translation>你在 iPhone 上少花 %@</translation>
    </message>
    <message>
      <source>you spend %@ more on your iPhone</source>
      <translation>你在 iPhone 上多花 %@</translation>
    </message>
    <message>
      <source>You were on screens %@ less than usual.</source>
      <translation>你的螢幕時間比平常少 %@。</translation>
    </message>
    <message>
      <source>You were on screens %@ more than usual.</source>
      <translation>你的螢幕時間比平常多 %@。</translation>
    </message>
    <message>
      <source>You're set. Your days since %@ are ready.</source>
      <translation>一切就緒。%@以來的記錄已準備好。</translation>
    </message>
    <message>
      <source>Your browsers keep their own history. Velmora reads it once, here on this Mac, so past weeks show which sites the time went to.</source>
      <translation>瀏覽器有自己的瀏覽記錄。Velmora 只在這台電腦上讀取一次，讓過去幾週也能看出時間花在哪些網站。</translation>
    </message>
    <message>
      <source>Your browsing before today</source>
      <translation>今天之前的瀏覽記錄</translation>
    </message>
    <message>
      <source>Your Data</source>
      <translation>你的資料</translation>
    </message>
    <message>
      <source>Your day starts here. Velmora fills this in as it goes, nothing to log.</source>
      <translation>你的一天從這裡開始。Velmora 會隨時補上，不必手動記錄。</translation>
    </message>
    <message>
      <source>Your earlier records are brought in.</source>
      <translation>已匯入你先前的記錄。</translation>
    </message>
    <message>
      <source>Your first day starts now</source>
      <translation>你的第一天從現在開始</translation>
    </message>
    <message>
      <source>Your history in Timing</source>
      <translation>你在 Timing 中的記錄</translation>
    </message>
    <message>
      <source>Your iPhone and the last four weeks</source>
      <translation>你的 iPhone 與最近四週</translation>
    </message>
    <message>
      <source>Your iPhone's app time shows up here when Velmora can read it. Turn it on in Settings › Sources.</source>
      <translation>把 Mac 的使用記錄帶到這台電腦後，iPhone 的應用程式時間會顯示在這裡。可在「設定 › 來源」中選擇裝置。</translation>
    </message>
    <message>
      <source>Your last %d days</source>
      <translation>最近 %d 天</translation>
    </message>
    <message>
      <source>Your records and settings stay as they are.</source>
      <translation>你的記錄與設定都會維持不變。</translation>
    </message>
    <message>
      <source>Your software sources offer no newer version.</source>
      <translation>你的軟體來源中沒有更新的版本。</translation>
    </message>
    <message>
      <source>Your types and their hours</source>
      <translation>各類型的常用時段</translation>
    </message>
    <message>
      <source>Your usual</source>
      <translation>你的平常</translation>
    </message>
    <message>
      <source>YouTube</source>
      <translation>YouTube</translation>
    </message>
    <message>
      <source>Zhihu</source>
      <translation>知乎</translation>
    </message>
    <message>
      <source>Zoom</source>
      <translation>Zoom</translation>
    </message>
    <message>
      <source>© The Velmora developers</source>
      <translation>© Velmora 開發者</translation>
    </message>
    <message>
      <source>打不开数据库</source>
      <translation>無法開啟資料庫。</translation>
    </message>
  </context>
</TS>
