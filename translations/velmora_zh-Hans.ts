<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
  <context>
    <name>Velmora</name>
    <message>
      <source>%1$@ to %2$@</source>
      <translation>%1$@至%2$@</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ less than usual.</source>
      <translation>%1$@ 比平时少用了 %2$@。</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ more than usual.</source>
      <translation>%1$@ 比平时多用了 %2$@。</translation>
    </message>
    <message>
      <source>%1$d more under a minute, %2$@ in all</source>
      <translation>还有 %1$d 项不到一分钟，共 %2$@</translation>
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
      <translation>隐藏的应用 %@</translation>
    </message>
    <message>
      <source>%@ is hidden.</source>
      <translation>已隐藏 %@。</translation>
    </message>
    <message>
      <source>%@ is shown again.</source>
      <translation>已重新显示 %@。</translation>
    </message>
    <message>
      <source>%@ less</source>
      <translation>少 %@</translation>
    </message>
    <message>
      <source>%@ less than usual</source>
      <translation>比平时少 %@</translation>
    </message>
    <message>
      <source>%@ more</source>
      <translation>多 %@</translation>
    </message>
    <message>
      <source>%@ more than usual</source>
      <translation>比平时多 %@</translation>
    </message>
    <message>
      <source>%@ moving</source>
      <translation>运动 %@</translation>
    </message>
    <message>
      <source>%@ of %@ at the Mac</source>
      <translation>电脑时间 %2$@ 中的 %1$@</translation>
    </message>
    <message>
      <source>%@ of waking hours</source>
      <translation>清醒时间的 %@</translation>
    </message>
    <message>
      <source>%@ off screen</source>
      <translation>离屏 %@</translation>
    </message>
    <message>
      <source>%@ on screens</source>
      <translation>屏幕 %@</translation>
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
      <translation>%d 个应用</translation>
    </message>
    <message>
      <source>%d apps on your other devices</source>
      <translation>其他设备上的 %d 个应用</translation>
    </message>
    <message>
      <source>%d days %@</source>
      <translation>%2$@（%1$d 天）</translation>
    </message>
    <message>
      <source>%d days with no screen records on this Mac are left out.</source>
      <translation>有 %d 天在这台电脑上没有屏幕记录，未计入。</translation>
    </message>
    <message>
      <source>%d min</source>
      <translation>%d 分钟</translation>
    </message>
    <message>
      <source>%d moments, point at the strip to see each one</source>
      <translation>%d 个片段，指向色条可逐个查看</translation>
    </message>
    <message>
      <source>%d more</source>
      <translation>还有 %d 项</translation>
    </message>
    <message>
      <source>%d nights %@</source>
      <translation>%2$@（%1$d 晚）</translation>
    </message>
    <message>
      <source>%d results</source>
      <translation>%d 个结果</translation>
    </message>
    <message>
      <source>%d sites</source>
      <translation>%d 个网站</translation>
    </message>
    <message>
      <source>%d sites, %d hours of past browser time, put back where they belong.</source>
      <translation>%d 个网站、%d 小时的过往浏览时间，都已各归其位。</translation>
    </message>
    <message>
      <source>%d stretches</source>
      <translation>%d 个时段</translation>
    </message>
    <message>
      <source>%d switches</source>
      <translation>%d 次切换</translation>
    </message>
    <message>
      <source>%d%% of this time</source>
      <translation>占这段时间的 %d%%</translation>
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
      <translation>有 1 天在这台电脑上没有屏幕记录，未计入。</translation>
    </message>
    <message>
      <source>1 night %@</source>
      <translation>%@（1 晚）</translation>
    </message>
    <message>
      <source>&lt;1 min</source>
      <translation>&lt;1 分钟</translation>
    </message>
    <message>
      <source>A day much like your usual one.</source>
      <translation>和平时差不多的一天。</translation>
    </message>
    <message>
      <source>A fall of sand is a day, its pile the total</source>
      <translation>一缕流沙是一天，沙堆是总量</translation>
    </message>
    <message>
      <source>A moon is a day, fuller with more screen time</source>
      <translation>一轮月是一天，屏幕时间越长越圆</translation>
    </message>
    <message>
      <source>A quiet day on this Mac.</source>
      <translation>这台电脑上安静的一天。</translation>
    </message>
    <message>
      <source>A ridge is a day</source>
      <translation>一道山脊是一天</translation>
    </message>
    <message>
      <source>A ring is a day</source>
      <translation>一圈年轮是一天</translation>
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
      <translation>每天约 %1$@，多在 %2$@–%3$@</translation>
    </message>
    <message>
      <source>About %@ a day, spread through the day</source>
      <translation>每天约 %@，分散在全天</translation>
    </message>
    <message>
      <source>about the same</source>
      <translation>大致相同</translation>
    </message>
    <message>
      <source>About Velmora</source>
      <translation>关于 Velmora</translation>
    </message>
    <message>
      <source>active</source>
      <translation>活跃</translation>
    </message>
    <message>
      <source>Adult sites</source>
      <translation>成人网站</translation>
    </message>
    <message>
      <source>after 7 hours or more</source>
      <translation>睡足 7 小时之后</translation>
    </message>
    <message>
      <source>After nights under 6½ hours of sleep</source>
      <translation>前一晚睡不到 6 个半小时的日子</translation>
    </message>
    <message>
      <source>after short nights</source>
      <translation>睡得少之后</translation>
    </message>
    <message>
      <source>After three days of screens, Velmora starts comparing each day with your usual one.</source>
      <translation>记录满三天后，Velmora 会开始把每一天和你的平时作比较。</translation>
    </message>
    <message>
      <source>AI</source>
      <translation>AI</translation>
    </message>
    <message>
      <source>AI and learning</source>
      <translation>AI 和学习</translation>
    </message>
    <message>
      <source>Alipay</source>
      <translation>支付宝</translation>
    </message>
    <message>
      <source>Allow %@…</source>
      <translation>允许 %@…</translation>
    </message>
    <message>
      <source>Allow Full Disk Access in Settings › Sources so Velmora can read your last four weeks, and patterns appear right away.</source>
      <translation>在“设置 › 来源”中允许 Velmora 读取来自 Mac 的使用历史，规律就会马上出现。</translation>
    </message>
    <message>
      <source>Allow Full Disk Access to see your other devices.</source>
      <translation>允许 Velmora 读取来自 Mac 的使用历史，即可看到其他设备。</translation>
    </message>
    <message>
      <source>Allow Velmora to read the address of the tab in front, once per browser. Private windows are left out.</source>
      <translation>允许 Velmora 读取当前标签页的网址，然后重新打开浏览器。无痕窗口不会被记录。</translation>
    </message>
    <message>
      <source>Allow…</source>
      <translation>允许…</translation>
    </message>
    <message>
      <source>Almost there. Log out and back in, and recording starts.</source>
      <translation>就快好了。注销并重新登录后即开始记录。</translation>
    </message>
    <message>
      <source>Almost there. Quit %@ and open it again, and Velmora can tell which site is in front.</source>
      <translation>就快好了。退出 %@ 再重新打开，Velmora 就能知道当前是哪个网站。</translation>
    </message>
    <message>
      <source>An arc is a day</source>
      <translation>一道星轨是一天</translation>
    </message>
    <message>
      <source>Anonymous usage statistics</source>
      <translation>匿名使用统计</translation>
    </message>
    <message>
      <source>Another Mac is off at first: if you control it from this one, its time would count twice.</source>
      <translation>Mac 默认关闭：如果你从这台电脑远程控制它，时间会被重复计算。</translation>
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
      <translation>每小时切换应用</translation>
    </message>
    <message>
      <source>Apple Pay</source>
      <translation>Apple Pay</translation>
    </message>
    <message>
      <source>Apps</source>
      <translation>应用</translation>
    </message>
    <message>
      <source>Apps and windows</source>
      <translation>应用和窗口</translation>
    </message>
    <message>
      <source>Apps show up here as you use this Mac.</source>
      <translation>使用这台电脑时，应用会显示在这里。</translation>
    </message>
    <message>
      <source>Apps you use most</source>
      <translation>最常用的应用</translation>
    </message>
    <message>
      <source>Apps, websites, pages and the sleep and heart data on this Mac go away and can't be brought back. Your settings stay. Data in Apple Health on your iPhone is not touched.</source>
      <translation>这台电脑上的应用、网站、页面以及睡眠和心脏数据都会被删除，且无法恢复。你的设置会保留，但你指定的类型除外。iPhone 上 Apple 健康中的数据不受影响。</translation>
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
      <translation>离开屏幕</translation>
    </message>
    <message>
      <source>Away from screens %@ to %@.</source>
      <translation>%@至%@没看屏幕。</translation>
    </message>
    <message>
      <source>Back %1$d times, %2$@ to %3$@</source>
      <translation>打开 %1$d 次，%2$@至%3$@</translation>
    </message>
    <message>
      <source>Bilibili</source>
      <translation>哔哩哔哩</translation>
    </message>
    <message>
      <source>Books</source>
      <translation>图书</translation>
    </message>
    <message>
      <source>Bring It In</source>
      <translation>导入</translation>
    </message>
    <message>
      <source>Brought in. Your days go back to %@.</source>
      <translation>已导入。你的记录可追溯到%@。</translation>
    </message>
    <message>
      <source>Browsers</source>
      <translation>浏览器</translation>
    </message>
    <message>
      <source>Caixin</source>
      <translation>财新</translation>
    </message>
    <message>
      <source>Calendar</source>
      <translation>日历</translation>
    </message>
    <message>
      <source>Camera</source>
      <translation>相机</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>取消</translation>
    </message>
    <message>
      <source>Change how your day looks</source>
      <translation>更改一天的外观</translation>
    </message>
    <message>
      <source>Chat and life</source>
      <translation>聊天和生活</translation>
    </message>
    <message>
      <source>ChatGPT</source>
      <translation>ChatGPT</translation>
    </message>
    <message>
      <source>Check for Updates…</source>
      <translation>检查更新…</translation>
    </message>
    <message>
      <source>Checking for updates…</source>
      <translation>正在检查更新…</translation>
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
      <translation>点击一段，查看其中的每个窗口和页面</translation>
    </message>
    <message>
      <source>clicks</source>
      <translation>次点击</translation>
    </message>
    <message>
      <source>Compared with your last 14 days</source>
      <translation>与最近 14 天相比</translation>
    </message>
    <message>
      <source>Contact Us</source>
      <translation>联系我们</translation>
    </message>
    <message>
      <source>Continue</source>
      <translation>继续</translation>
    </message>
    <message>
      <source>Copied</source>
      <translation>已拷贝</translation>
    </message>
    <message>
      <source>Copy Address</source>
      <translation>复制网址</translation>
    </message>
    <message>
      <source>Copy the diagnostic ID</source>
      <translation>复制诊断 ID</translation>
    </message>
    <message>
      <source>Couldn't save: %@</source>
      <translation>无法保存：%@</translation>
    </message>
    <message>
      <source>Counted by site in Websites</source>
      <translation>按网站查看</translation>
    </message>
    <message>
      <source>Data folder</source>
      <translation>数据文件夹</translation>
    </message>
    <message>
      <source>Dating sites</source>
      <translation>交友网站</translation>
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
      <translation>有记录的天数</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>删除</translation>
    </message>
    <message>
      <source>Delete All Data</source>
      <translation>删除全部数据</translation>
    </message>
    <message>
      <source>Delete All Data…</source>
      <translation>删除全部数据…</translation>
    </message>
    <message>
      <source>Delete everything Velmora has recorded?</source>
      <translation>删除 Velmora 记录的全部内容？</translation>
    </message>
    <message>
      <source>Desert</source>
      <translation>沙漠</translation>
    </message>
    <message>
      <source>Details to Keep</source>
      <translation>要保留的细节</translation>
    </message>
    <message>
      <source>Devices</source>
      <translation>设备</translation>
    </message>
    <message>
      <source>Diagnostic ID</source>
      <translation>诊断 ID</translation>
    </message>
    <message>
      <source>DiDi</source>
      <translation>滴滴出行</translation>
    </message>
    <message>
      <source>done by then</source>
      <translation>在那之前结束</translation>
    </message>
    <message>
      <source>Douyin</source>
      <translation>抖音</translation>
    </message>
    <message>
      <source>Drag across to look at part of it</source>
      <translation>横向拖动可查看其中一段</translation>
    </message>
    <message>
      <source>Each day's shape, totals and one sentence go straight to Velmora on your iPhone over your Wi-Fi. App and website names only go if you turn that on. Window titles and web addresses never leave this Mac.</source>
      <translation>每天的形状、总计和一句话会通过你的 Wi-Fi 直接发送到 iPhone 上的 Velmora。应用和网站名称只在你开启后才会发送。窗口标题和网址绝不会离开这台电脑。</translation>
    </message>
    <message>
      <source>Each one compares two kinds of your own days. Nothing here is advice, just what your days say.</source>
      <translation>每一条都在比较你自己的两类日子。这里没有建议，只有记录本身。</translation>
    </message>
    <message>
      <source>Each time you sit down at this Mac for five minutes or more shows up here.</source>
      <translation>每次在这台电脑前坐满五分钟，都会显示在这里。</translation>
    </message>
    <message>
      <source>Edge</source>
      <translation>Edge</translation>
    </message>
    <message>
      <source>Everyday services</source>
      <translation>生活服务</translation>
    </message>
    <message>
      <source>Everything stays on this Mac.</source>
      <translation>一切都只留在这台电脑上。</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>导出</translation>
    </message>
    <message>
      <source>Export as CSV…</source>
      <translation>导出为 CSV…</translation>
    </message>
    <message>
      <source>Finish Setting Up…</source>
      <translation>完成设置…</translation>
    </message>
    <message>
      <source>First seen</source>
      <translation>首次使用</translation>
    </message>
    <message>
      <source>For these sites Velmora keeps how long you were there, under the name you choose, and leaves out the address and page titles. Turning a kind on also changes what's already recorded. Stopping only affects visits from now on.</source>
      <translation>对这些网站，Velmora 只以你起的名称记录停留时长，不记录网址和页面标题。开启某一类也会更改已有的记录。停止只影响今后的访问。</translation>
    </message>
    <message>
      <source>Forest</source>
      <translation>森林</translation>
    </message>
    <message>
      <source>from first to last</source>
      <translation>从头到尾</translation>
    </message>
    <message>
      <source>From now on this site is recorded under a name you choose, without its address or page titles. What's already recorded changes too, and can't be changed back.</source>
      <translation>从现在起，这个网站会以你起的名称记录，不含网址和页面标题。已有的记录也会一并更改，且无法恢复。</translation>
    </message>
    <message>
      <source>Gambling and betting sites</source>
      <translation>博彩网站</translation>
    </message>
    <message>
      <source>Games and fun</source>
      <translation>游戏和娱乐</translation>
    </message>
    <message>
      <source>General</source>
      <translation>通用</translation>
    </message>
    <message>
      <source>Get the iPhone App</source>
      <translation>获取 iPhone 应用</translation>
    </message>
    <message>
      <source>Give your account permission to read %@ and everything in it.</source>
      <translation>请授予你的账户读取 %@ 及其中所有内容的权限。</translation>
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
      <translation>已隐藏</translation>
    </message>
    <message>
      <source>Hidden Apps</source>
      <translation>隐藏的应用</translation>
    </message>
    <message>
      <source>Hidden Websites</source>
      <translation>隐藏的网站</translation>
    </message>
    <message>
      <source>Hide</source>
      <translation>隐藏</translation>
    </message>
    <message>
      <source>Hide a website</source>
      <translation>隐藏网站</translation>
    </message>
    <message>
      <source>Hide an App…</source>
      <translation>隐藏应用…</translation>
    </message>
    <message>
      <source>Hide This App</source>
      <translation>隐藏此应用</translation>
    </message>
    <message>
      <source>Hide This Site</source>
      <translation>隐藏此网站</translation>
    </message>
    <message>
      <source>How last week's time by type compared with the week before.</source>
      <translation>上周各类型的时间与前一周相比如何。</translation>
    </message>
    <message>
      <source>HRV</source>
      <translation>HRV</translation>
    </message>
    <message>
      <source>In these %1$d days, you were on screens most around %2$@.</source>
      <translation>这 %1$d 天里，你在%2$@前后看屏幕最多。</translation>
    </message>
    <message>
      <source>Include top apps and websites</source>
      <translation>包含最常用的应用和网站</translation>
    </message>
    <message>
      <source>Instagram</source>
      <translation>Instagram</translation>
    </message>
    <message>
      <source>Install and Reopen</source>
      <translation>安装并重新打开</translation>
    </message>
    <message>
      <source>Installing Velmora %@…</source>
      <translation>正在安装 Velmora %@…</translation>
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
      <translation>需要管理员权限。</translation>
    </message>
    <message>
      <source>Keep only the time on %@?</source>
      <translation>对 %@ 只记录时间？</translation>
    </message>
    <message>
      <source>Keep Time Only</source>
      <translation>只记录时间</translation>
    </message>
    <message>
      <source>Keep Time Only…</source>
      <translation>只记录时间…</translation>
    </message>
    <message>
      <source>Keep Velmora up to date</source>
      <translation>自动更新 Velmora</translation>
    </message>
    <message>
      <source>Kept on this Mac only</source>
      <translation>仅保存在这台电脑上</translation>
    </message>
    <message>
      <source>keystrokes</source>
      <translation>次按键</translation>
    </message>
    <message>
      <source>Kindle</source>
      <translation>Kindle</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>语言</translation>
    </message>
    <message>
      <source>Lark</source>
      <translation>飞书</translation>
    </message>
    <message>
      <source>Last screen at %@.</source>
      <translation>%@最后一次看屏幕。</translation>
    </message>
    <message>
      <source>Last seen</source>
      <translation>最后使用</translation>
    </message>
    <message>
      <source>Last seen %@</source>
      <translation>上次出现：%@</translation>
    </message>
    <message>
      <source>Last week</source>
      <translation>上周</translation>
    </message>
    <message>
      <source>Last week in a few lines, each Monday</source>
      <translation>每周一，几句话回顾上周</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ less than the week before.</source>
      <translation>上周屏幕时间 %1$@，比前一周少 %2$@。</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ more than the week before.</source>
      <translation>上周屏幕时间 %1$@，比前一周多 %2$@。</translation>
    </message>
    <message>
      <source>Last week: %@ on screens, about the same as the week before.</source>
      <translation>上周屏幕时间 %@，和前一周差不多。</translation>
    </message>
    <message>
      <source>Last week: %@ on screens.</source>
      <translation>上周屏幕时间 %@。</translation>
    </message>
    <message>
      <source>Later</source>
      <translation>稍后</translation>
    </message>
    <message>
      <source>Learning</source>
      <translation>学习</translation>
    </message>
    <message>
      <source>Look</source>
      <translation>外观</translation>
    </message>
    <message>
      <source>Mac</source>
      <translation>电脑</translation>
    </message>
    <message>
      <source>macOS already keeps which apps were open on this Mac and on your iPhone through iCloud. Needs Full Disk Access to read them.</source>
      <translation>从 Mac 带来的使用历史记着那台 Mac 和 iPhone 上打开过哪些应用。Velmora 需要读取其文件夹的权限。</translation>
    </message>
    <message>
      <source>Mail</source>
      <translation>邮件</translation>
    </message>
    <message>
      <source>Mail and chat</source>
      <translation>邮件和聊天</translation>
    </message>
    <message>
      <source>Maps</source>
      <translation>地图</translation>
    </message>
    <message>
      <source>Meituan</source>
      <translation>美团</translation>
    </message>
    <message>
      <source>Menu</source>
      <translation>菜单</translation>
    </message>
    <message>
      <source>Messages</source>
      <translation>信息</translation>
    </message>
    <message>
      <source>midnight</source>
      <translation>午夜</translation>
    </message>
    <message>
      <source>Money</source>
      <translation>财务</translation>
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
      <translation>主要花在“%1$@”（%2$d%%），其次是“%3$@”，每天约 %4$@。</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%).</source>
      <translation>主要花在“%1$@”（%2$d%%）。</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@), then %3$@ (%4$@).</source>
      <translation>屏幕时间主要花在“%1$@”（%2$@），其次是“%3$@”（%4$@）。</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@).</source>
      <translation>屏幕时间主要花在“%1$@”（%2$@）。</translation>
    </message>
    <message>
      <source>Most of your long making stretches happen between %@ and %@.</source>
      <translation>你的长时间专注大多在%@到%@之间。</translation>
    </message>
    <message>
      <source>Mountain</source>
      <translation>山</translation>
    </message>
    <message>
      <source>Moved most: %@.</source>
      <translation>变化最大：%@。</translation>
    </message>
    <message>
      <source>Moving</source>
      <translation>运动</translation>
    </message>
    <message>
      <source>Music</source>
      <translation>音乐</translation>
    </message>
    <message>
      <source>My sites</source>
      <translation>我的网站</translation>
    </message>
    <message>
      <source>Name to show, like Break</source>
      <translation>显示的名称，如“休息”</translation>
    </message>
    <message>
      <source>Netflix</source>
      <translation>Netflix</translation>
    </message>
    <message>
      <source>never</source>
      <translation>从未</translation>
    </message>
    <message>
      <source>New versions download in the background and install while you are away from your Mac.</source>
      <translation>新版本会在后台下载，并在你离开电脑时安装。如果需要密码，可从 Velmora 菜单中安装。</translation>
    </message>
    <message>
      <source>News</source>
      <translation>新闻</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>下一个</translation>
    </message>
    <message>
      <source>Next Month</source>
      <translation>下个月</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ less.</source>
      <translation>睡前半小时还在看屏幕的晚上，你少睡 %@。</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ more.</source>
      <translation>睡前半小时还在看屏幕的晚上，你多睡 %@。</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ less.</source>
      <translation>%@后还在看屏幕的晚上，你少睡 %@。</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ more.</source>
      <translation>%@后还在看屏幕的晚上，你多睡 %@。</translation>
    </message>
    <message>
      <source>No other apps are open</source>
      <translation>没有其他打开的应用</translation>
    </message>
    <message>
      <source>No other devices</source>
      <translation>没有其他设备</translation>
    </message>
    <message>
      <source>No other devices yet. Devices signed in to the same Apple Account show up here.</source>
      <translation>还没有其他设备。把 Mac 的使用历史带到这台电脑后，它们会显示在这里。</translation>
    </message>
    <message>
      <source>No patterns yet</source>
      <translation>还没有规律</translation>
    </message>
    <message>
      <source>No results</source>
      <translation>无结果</translation>
    </message>
    <message>
      <source>No stretches this day</source>
      <translation>这一天没有时段</translation>
    </message>
    <message>
      <source>No supported browser found. Safari, Chrome, Edge, Arc, Brave, Vivaldi, Dia and ego work.</source>
      <translation>未找到支持的浏览器。支持 Chrome、Chromium、Edge、Brave 和 Vivaldi。</translation>
    </message>
    <message>
      <source>No websites yet</source>
      <translation>还没有网站</translation>
    </message>
    <message>
      <source>None yet. Right-click a site in Websites and choose Keep Time Only.</source>
      <translation>还没有。在“网站”中右键点击一个网站，选择“只记录时间”。</translation>
    </message>
    <message>
      <source>noon</source>
      <translation>中午</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>备忘录</translation>
    </message>
    <message>
      <source>Nothing recorded</source>
      <translation>没有记录</translation>
    </message>
    <message>
      <source>Nothing recorded this day.</source>
      <translation>这一天没有记录。</translation>
    </message>
    <message>
      <source>Nothing this month yet</source>
      <translation>这个月还没有记录</translation>
    </message>
    <message>
      <source>Nothing was deleted</source>
      <translation>没有删除任何内容</translation>
    </message>
    <message>
      <source>Off screen</source>
      <translation>离屏时间</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>确定</translation>
    </message>
    <message>
      <source>On</source>
      <translation>已开启</translation>
    </message>
    <message>
      <source>On %1$d of %2$d days, about %3$@ a day</source>
      <translation>%2$d 天中有 %1$d 天，每天约 %3$@</translation>
    </message>
    <message>
      <source>On a screen now.</source>
      <translation>现在正在看屏幕。</translation>
    </message>
    <message>
      <source>on a screen past %@</source>
      <translation>%@后还在看屏幕</translation>
    </message>
    <message>
      <source>On days with more than %@ on your iPhone</source>
      <translation>iPhone 用了超过 %@的日子</translation>
    </message>
    <message>
      <source>On days you walk more than %@ steps</source>
      <translation>步数超过 %@ 的日子</translation>
    </message>
    <message>
      <source>On days you work out</source>
      <translation>锻炼的日子</translation>
    </message>
    <message>
      <source>On mornings your HRV is below your usual %d ms</source>
      <translation>早上 HRV 低于平时 %d 毫秒这一水平的日子</translation>
    </message>
    <message>
      <source>On screens</source>
      <translation>屏幕时间</translation>
    </message>
    <message>
      <source>On screens in %d stretches, %@ in all.</source>
      <translation>屏幕时间分 %d 段，共 %@。</translation>
    </message>
    <message>
      <source>On screens in one long stretch, %@ in all.</source>
      <translation>屏幕时间连成一整段，共 %@。</translation>
    </message>
    <message>
      <source>on screens since %@</source>
      <translation>%@以来的屏幕时间</translation>
    </message>
    <message>
      <source>On screens, a day</source>
      <translation>每天屏幕时间</translation>
    </message>
    <message>
      <source>On the Mac</source>
      <translation>用电脑</translation>
    </message>
    <message>
      <source>One mark is a day</source>
      <translation>一格是一天</translation>
    </message>
    <message>
      <source>Open Page</source>
      <translation>打开页面</translation>
    </message>
    <message>
      <source>Open Settings…</source>
      <translation>修复权限…</translation>
    </message>
    <message>
      <source>Open Tracking Settings…</source>
      <translation>打开记录设置…</translation>
    </message>
    <message>
      <source>Open Velmora</source>
      <translation>打开 Velmora</translation>
    </message>
    <message>
      <source>Open Velmora when you log in</source>
      <translation>登录时打开 Velmora</translation>
    </message>
    <message>
      <source>Open Velmora…</source>
      <translation>打开 Velmora…</translation>
    </message>
    <message>
      <source>Open Website</source>
      <translation>打开网站</translation>
    </message>
    <message>
      <source>Open your browser to finish.</source>
      <translation>打开浏览器即可完成。</translation>
    </message>
    <message>
      <source>Opens a menu.</source>
      <translation>打开菜单。</translation>
    </message>
    <message>
      <source>Optional</source>
      <translation>可选</translation>
    </message>
    <message>
      <source>Other Devices</source>
      <translation>其他设备</translation>
    </message>
    <message>
      <source>Other Mac</source>
      <translation>Mac</translation>
    </message>
    <message>
      <source>Out moving at %@.</source>
      <translation>%@出门活动。</translation>
    </message>
    <message>
      <source>Overview</source>
      <translation>概览</translation>
    </message>
    <message>
      <source>Page titles and addresses</source>
      <translation>页面标题和网址</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>页面</translation>
    </message>
    <message>
      <source>Pages on a hidden site, and its subdomains, are kept as time in the browser only.</source>
      <translation>隐藏网站及其子域名上的页面，只记为浏览器的使用时间。</translation>
    </message>
    <message>
      <source>Pattern</source>
      <translation>规律</translation>
    </message>
    <message>
      <source>Patterns</source>
      <translation>规律</translation>
    </message>
    <message>
      <source>Patterns appear after %d days with your screens and sleep. Nothing to do but live them.</source>
      <translation>有了 %d 天的屏幕和睡眠记录后，规律就会出现。照常生活就好。</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>暂停</translation>
    </message>
    <message>
      <source>Pause 1 Hour</source>
      <translation>暂停 1 小时</translation>
    </message>
    <message>
      <source>Pause for 1 Hour</source>
      <translation>暂停 1 小时</translation>
    </message>
    <message>
      <source>Pause Recording</source>
      <translation>暂停记录</translation>
    </message>
    <message>
      <source>Pause Until Tomorrow</source>
      <translation>暂停到明天</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>已暂停</translation>
    </message>
    <message>
      <source>Paused until %@</source>
      <translation>已暂停至 %@</translation>
    </message>
    <message>
      <source>Phone</source>
      <translation>电话</translation>
    </message>
    <message>
      <source>Phone call</source>
      <translation>通话</translation>
    </message>
    <message>
      <source>Photos</source>
      <translation>照片</translation>
    </message>
    <message>
      <source>Pick how your day looks</source>
      <translation>为你的一天选个外观</translation>
    </message>
    <message>
      <source>Podcasts</source>
      <translation>播客</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>上一个</translation>
    </message>
    <message>
      <source>Previous Month</source>
      <translation>上个月</translation>
    </message>
    <message>
      <source>Privacy</source>
      <translation>隐私</translation>
    </message>
    <message>
      <source>Privacy Policy</source>
      <translation>隐私政策</translation>
    </message>
    <message>
      <source>Private browsing</source>
      <translation>无痕浏览</translation>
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
      <translation>退出 Velmora</translation>
    </message>
    <message>
      <source>Range</source>
      <translation>范围</translation>
    </message>
    <message>
      <source>Read your browsers' history. Nothing from before Velmora needed it.</source>
      <translation>已读取浏览器历史。Velmora 之前的时间没有需要补全的。</translation>
    </message>
    <message>
      <source>Reading</source>
      <translation>阅读</translation>
    </message>
    <message>
      <source>Reading…</source>
      <translation>正在读取…</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>正在记录</translation>
    </message>
    <message>
      <source>Reddit</source>
      <translation>Reddit</translation>
    </message>
    <message>
      <source>RedNote</source>
      <translation>小红书</translation>
    </message>
    <message>
      <source>Reopen Now</source>
      <translation>立即重新打开</translation>
    </message>
    <message>
      <source>Resting HR</source>
      <translation>静息心率</translation>
    </message>
    <message>
      <source>Resume</source>
      <translation>继续</translation>
    </message>
    <message>
      <source>Resume Recording</source>
      <translation>继续记录</translation>
    </message>
    <message>
      <source>Safari</source>
      <translation>Safari</translation>
    </message>
    <message>
      <source>Safari's history needs Full Disk Access.</source>
      <translation>无法读取 Safari 的历史记录。</translation>
    </message>
    <message>
      <source>Same as macOS</source>
      <translation>跟随系统</translation>
    </message>
    <message>
      <source>Same days, same numbers, six ways to draw them. You can change it any time in Settings.</source>
      <translation>同样的日子，同样的数字，六种画法。随时可以在设置中更改。</translation>
    </message>
    <message>
      <source>Saved %@ records.</source>
      <translation>已保存 %@ 条记录。</translation>
    </message>
    <message>
      <source>Screens %@</source>
      <translation>屏幕 %@</translation>
    </message>
    <message>
      <source>screens take up %d percentage points less of your waking time</source>
      <translation>屏幕时间占清醒时间的比例低 %d 个百分点</translation>
    </message>
    <message>
      <source>screens take up %d percentage points more of your waking time</source>
      <translation>屏幕时间占清醒时间的比例高 %d 个百分点</translation>
    </message>
    <message>
      <source>Sea</source>
      <translation>海</translation>
    </message>
    <message>
      <source>Search</source>
      <translation>搜索</translation>
    </message>
    <message>
      <source>Search and lookup</source>
      <translation>搜索和查询</translation>
    </message>
    <message>
      <source>Search cleared</source>
      <translation>已清除搜索</translation>
    </message>
    <message>
      <source>Search sites and pages</source>
      <translation>搜索网站和页面</translation>
    </message>
    <message>
      <source>Select a row to see when it happened, its pages, and what to do with it.</source>
      <translation>选择一行，查看它的使用时间、页面和可用操作。</translation>
    </message>
    <message>
      <source>Send Feedback…</source>
      <translation>发送反馈…</translation>
    </message>
    <message>
      <source>Sends a random install ID, which parts of Velmora you open and whether sync worked. Never window titles, web addresses, app names, or any sleep or heart numbers.</source>
      <translation>发送随机的安装 ID、你打开了 Velmora 的哪些部分，以及同步是否成功。绝不发送窗口标题、网址、应用名称或任何睡眠和心脏数据。</translation>
    </message>
    <message>
      <source>Settings</source>
      <translation>设置</translation>
    </message>
    <message>
      <source>Settings…</source>
      <translation>设置…</translation>
    </message>
    <message>
      <source>Shopping</source>
      <translation>购物</translation>
    </message>
    <message>
      <source>Show</source>
      <translation>显示</translation>
    </message>
    <message>
      <source>Show %@ again</source>
      <translation>重新显示 %@</translation>
    </message>
    <message>
      <source>Show All</source>
      <translation>显示全部</translation>
    </message>
    <message>
      <source>Show Data Folder</source>
      <translation>显示数据文件夹</translation>
    </message>
    <message>
      <source>Show in Finder</source>
      <translation>在文件管理器中显示</translation>
    </message>
    <message>
      <source>Show my days in Velmora on iPhone</source>
      <translation>在 iPhone 的 Velmora 中显示我的日子</translation>
    </message>
    <message>
      <source>Show these as</source>
      <translation>显示为</translation>
    </message>
    <message>
      <source>Sites you visit most</source>
      <translation>最常访问的网站</translation>
    </message>
    <message>
      <source>Sleep %@</source>
      <translation>睡眠 %@</translation>
    </message>
    <message>
      <source>Sleep and heart are coming in. Update Velmora on your iPhone to add steps and workouts.</source>
      <translation>已在接收睡眠和心脏数据。更新 iPhone 上的 Velmora 即可加入步数和锻炼。</translation>
    </message>
    <message>
      <source>Sleep and heart data come from Apple Health, sent straight from your iPhone.</source>
      <translation>睡眠和心脏数据来自 Apple 健康，由你的 iPhone 直接发送。</translation>
    </message>
    <message>
      <source>Sleep, heart and movement</source>
      <translation>睡眠、心脏和运动</translation>
    </message>
    <message>
      <source>Sleep, heart rate, steps and workouts from Apple Health, a year back. Velmora on your iPhone sends them straight to this Mac over your Wi-Fi.</source>
      <translation>Apple 健康中过去一年的睡眠、心率、步数和锻炼。iPhone 上的 Velmora 会通过你的 Wi-Fi 直接发送到这台电脑。</translation>
    </message>
    <message>
      <source>Sleep, screens and the time in between, kept for you. Nothing to log, nothing to tag.</source>
      <translation>睡眠、屏幕，以及其间的时光，都替你记下。无需手动记录，也不用打标签。</translation>
    </message>
    <message>
      <source>So far, a usual day: %@.</source>
      <translation>到目前为止，平常的一天：%@。</translation>
    </message>
    <message>
      <source>Social</source>
      <translation>社交</translation>
    </message>
    <message>
      <source>Some sites and apps aren't sorted yet. Right-click one in the list to give it a type.</source>
      <translation>有些网站和应用还没有分类。在列表中右键点击即可指定类型。</translation>
    </message>
    <message>
      <source>Sort…</source>
      <translation>分类…</translation>
    </message>
    <message>
      <source>Sources</source>
      <translation>来源</translation>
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
      <translation>步数</translation>
    </message>
    <message>
      <source>Still on a screen at midnight.</source>
      <translation>午夜时还在看屏幕。</translation>
    </message>
    <message>
      <source>Stop</source>
      <translation>停止</translation>
    </message>
    <message>
      <source>Stop naming %@</source>
      <translation>不再只记录 %@ 的时间</translation>
    </message>
    <message>
      <source>Stretches</source>
      <translation>时段</translation>
    </message>
    <message>
      <source>switches an hour</source>
      <translation>次切换/小时</translation>
    </message>
    <message>
      <source>Taobao</source>
      <translation>淘宝</translation>
    </message>
    <message>
      <source>Telegram</source>
      <translation>Telegram</translation>
    </message>
    <message>
      <source>Tencent Meeting</source>
      <translation>腾讯会议</translation>
    </message>
    <message>
      <source>TestFlight</source>
      <translation>TestFlight</translation>
    </message>
    <message>
      <source>That didn't work, and nothing was changed.</source>
      <translation>没有成功，也没有做任何更改。</translation>
    </message>
    <message>
      <source>The app is hidden.</source>
      <translation>已隐藏该应用。</translation>
    </message>
    <message>
      <source>The change couldn't be saved</source>
      <translation>无法保存更改</translation>
    </message>
    <message>
      <source>The file belongs to another program.</source>
      <translation>该文件属于其他程序。</translation>
    </message>
    <message>
      <source>The login item couldn't be changed</source>
      <translation>无法更改登录项</translation>
    </message>
    <message>
      <source>The look changes the main window, the menu bar and the Dock icon here, and Velmora on your iPhone.</source>
      <translation>外观会改变这里的主窗口、窗口图标和托盘图标，以及 iPhone 上的 Velmora。</translation>
    </message>
    <message>
      <source>The records could not be read.</source>
      <translation>无法读取记录。</translation>
    </message>
    <message>
      <source>The shape of yesterday in one sentence, once between 9 and 12. Nothing else.</source>
      <translation>在 9 点到 12 点之间，用一句话讲讲昨天。仅此一次。</translation>
    </message>
    <message>
      <source>The tick is your usual</source>
      <translation>刻度是你的平时水平</translation>
    </message>
    <message>
      <source>This copy wasn't installed as a package. Update it the way you installed it.</source>
      <translation>此副本不是以软件包形式安装的。请用当初的安装方式更新。</translation>
    </message>
    <message>
      <source>This day</source>
      <translation>这一天</translation>
    </message>
    <message>
      <source>This desktop doesn't tell other apps which window is in front. GNOME, KDE Plasma, Sway and X11 desktops do.</source>
      <translation>这个桌面环境不会告诉其他应用哪个窗口在最前面。GNOME、KDE Plasma、Sway 和 X11 桌面可以。</translation>
    </message>
    <message>
      <source>This Mac</source>
      <translation>这台电脑</translation>
    </message>
    <message>
      <source>This month</source>
      <translation>这个月</translation>
    </message>
    <message>
      <source>This month by type</source>
      <translation>这个月各类型的时间</translation>
    </message>
    <message>
      <source>This month fills in as your days go by.</source>
      <translation>日子一天天过去，这里会慢慢填满。</translation>
    </message>
    <message>
      <source>This week</source>
      <translation>这一周</translation>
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
      <translation>以山色计时，一天一道山脊。</translation>
    </message>
    <message>
      <source>Time by the hourglass. A fall of sand for every day.</source>
      <translation>以沙漏计时，一天一缕流沙。</translation>
    </message>
    <message>
      <source>Time by the phases. A moon for every day.</source>
      <translation>以月相计时，一天一轮月。</translation>
    </message>
    <message>
      <source>Time by the tides. A wave for every day.</source>
      <translation>以潮汐计时，一天一道浪。</translation>
    </message>
    <message>
      <source>Time by the turning sky. An arc for every day.</source>
      <translation>以斗转星移计时，一天一道星轨。</translation>
    </message>
    <message>
      <source>Time by tree rings. A ring for every day.</source>
      <translation>以年轮计时，一天一圈。</translation>
    </message>
    <message>
      <source>Time by type</source>
      <translation>各类型的时间</translation>
    </message>
    <message>
      <source>Time in a hidden app still counts as screen time, as "Hidden", with no app name, window or page.</source>
      <translation>隐藏应用的时间仍会以“已隐藏”计入屏幕时间，不含应用名称、窗口或页面。</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points less of your waking time</source>
      <translation>离屏时间占清醒时间的比例低 %d 个百分点</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points more of your waking time</source>
      <translation>离屏时间占清醒时间的比例高 %d 个百分点</translation>
    </message>
    <message>
      <source>Time Only</source>
      <translation>只记录时间</translation>
    </message>
    <message>
      <source>Times back</source>
      <translation>打开次数</translation>
    </message>
    <message>
      <source>Timing has been keeping this Mac's apps for a while. Velmora reads them once, here on this Mac, so your months and patterns start with months instead of days.</source>
      <translation>Timing 记录过你在 Mac 上用的应用。Velmora 只在这台电脑上读取一次，让月视图和规律一开始就有几个月的数据。</translation>
    </message>
    <message>
      <source>To show the names and icons of apps on your other devices, Velmora looks up their App Store IDs in Apple's public App Store directory. Nothing about you is sent.</source>
      <translation>为了显示其他设备上应用的名称和图标，Velmora 会在 Apple 公开的 App Store 目录中查询它们的 ID。不会发送任何关于你的信息。</translation>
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
      <translation>记录</translation>
    </message>
    <message>
      <source>Try again later.</source>
      <translation>请稍后再试。</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>类型</translation>
    </message>
    <message>
      <source>Type, %@</source>
      <translation>类型，%@</translation>
    </message>
    <message>
      <source>Unbroken at the Mac</source>
      <translation>电脑前连续专注</translation>
    </message>
    <message>
      <source>Unbroken: 45 minutes or more with few app switches</source>
      <translation>连续专注：45 分钟以上且很少切换应用</translation>
    </message>
    <message>
      <source>Uncategorized</source>
      <translation>未分类</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>未知</translation>
    </message>
    <message>
      <source>Unnamed site</source>
      <translation>未命名网站</translation>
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
      <translation>更新到 %@ 并重新打开</translation>
    </message>
    <message>
      <source>Updates arrive through PackageKit, free software under the GNU GPL.</source>
      <translation>更新通过 PackageKit 获取，它是采用 GNU GPL 的自由软件。</translation>
    </message>
    <message>
      <source>Updates come through PackageKit, which this system doesn't have. Use your package manager instead.</source>
      <translation>更新通过 PackageKit 获取，但本系统没有安装它。请改用软件包管理器。</translation>
    </message>
    <message>
      <source>Usually asleep by %@.</source>
      <translation>通常在%@前入睡。</translation>
    </message>
    <message>
      <source>UU Remote</source>
      <translation>UU 远程</translation>
    </message>
    <message>
      <source>Velmora</source>
      <translation>Velmora</translation>
    </message>
    <message>
      <source>Velmora %@ is available</source>
      <translation>Velmora %@ 现已推出</translation>
    </message>
    <message>
      <source>Velmora asks browsers through the desktop's accessibility service, which isn't running. Install at-spi2-core and log in again.</source>
      <translation>Velmora 通过桌面的无障碍服务询问浏览器，但该服务没有运行。请安装 at-spi2-core 后重新登录。</translation>
    </message>
    <message>
      <source>Velmora can't be updated</source>
      <translation>无法更新 Velmora</translation>
    </message>
    <message>
      <source>Velmora can't open its records</source>
      <translation>Velmora 无法打开记录</translation>
    </message>
    <message>
      <source>Velmora couldn't write its entry in the autostart folder, so nothing has changed. Check that you can write to that folder, then try again.</source>
      <translation>Velmora 无法在自动启动文件夹中写入它的条目，一切保持原样。请确认你可以写入该文件夹后重试。</translation>
    </message>
    <message>
      <source>Velmora couldn't write to its records, so everything is as it was. Check that the disk has room, then try again.</source>
      <translation>Velmora 无法写入记录，一切保持原样。请确认磁盘有剩余空间后重试。</translation>
    </message>
    <message>
      <source>Velmora found no earlier records on this Mac, so it starts from today. Come back this evening: your day will already have a shape.</source>
      <translation>Velmora 在这台电脑上没有找到更早的记录，所以从今天开始。今晚再来看看，你的一天就已经有了形状。</translation>
    </message>
    <message>
      <source>Velmora found your last %d days</source>
      <translation>Velmora 找到了你最近 %d 天的记录</translation>
    </message>
    <message>
      <source>Velmora is up to date</source>
      <translation>Velmora 已是最新版本</translation>
    </message>
    <message>
      <source>Velmora needs a small GNOME extension, but all extensions are switched off. Switch them on in the Extensions app, then try again.</source>
      <translation>Velmora 需要一个小型 GNOME 扩展，但所有扩展都已关闭。请在“扩展”应用中开启，然后重试。</translation>
    </message>
    <message>
      <source>Velmora reads the address of the tab in front to show which sites and pages your time went to. Private and incognito windows are left out. Firefox can't be read.</source>
      <translation>Velmora 会读取当前标签页的网址，以显示时间花在了哪些网站和页面。隐私窗口和无痕窗口不会被记录。无法读取 Firefox。</translation>
    </message>
    <message>
      <source>Velmora Settings</source>
      <translation>Velmora 设置</translation>
    </message>
    <message>
      <source>Velmora switches language when it opens again.</source>
      <translation>Velmora 会在重新打开后切换语言。</translation>
    </message>
    <message>
      <source>Version %@ (%@)</source>
      <translation>版本 %@（%@）</translation>
    </message>
    <message>
      <source>Video and music</source>
      <translation>视频和音乐</translation>
    </message>
    <message>
      <source>vs. the month before</source>
      <translation>对比前一个月</translation>
    </message>
    <message>
      <source>vs. the week before</source>
      <translation>对比前一周</translation>
    </message>
    <message>
      <source>vs. your last 7 days</source>
      <translation>对比最近 7 天</translation>
    </message>
    <message>
      <source>Watch</source>
      <translation>Watch</translation>
    </message>
    <message>
      <source>Website</source>
      <translation>网站</translation>
    </message>
    <message>
      <source>Websites</source>
      <translation>网站</translation>
    </message>
    <message>
      <source>Websites and pages</source>
      <translation>网站和页面</translation>
    </message>
    <message>
      <source>WeChat</source>
      <translation>微信</translation>
    </message>
    <message>
      <source>Week</source>
      <translation>周</translation>
    </message>
    <message>
      <source>Weibo</source>
      <translation>微博</translation>
    </message>
    <message>
      <source>Welcome to Velmora</source>
      <translation>欢迎使用 Velmora</translation>
    </message>
    <message>
      <source>What %d days of your days say</source>
      <translation>%d 天的记录说了什么</translation>
    </message>
    <message>
      <source>What %d months of your days say</source>
      <translation>%d 个月的记录说了什么</translation>
    </message>
    <message>
      <source>What %d weeks of your days say</source>
      <translation>%d 周的记录说了什么</translation>
    </message>
    <message>
      <source>What 1 day of your days says</source>
      <translation>1 天的记录说了什么</translation>
    </message>
    <message>
      <source>WhatsApp</source>
      <translation>WhatsApp</translation>
    </message>
    <message>
      <source>Where the Time Went</source>
      <translation>时间去哪儿了</translation>
    </message>
    <message>
      <source>Where your 24 hours go</source>
      <translation>你的 24 小时去了哪里</translation>
    </message>
    <message>
      <source>Which app and site is in front, and whether you're at the keyboard. Window titles stay on this Mac.</source>
      <translation>当前在用哪个应用和网站，以及你是否在电脑前。窗口标题只留在这台电脑上。</translation>
    </message>
    <message>
      <source>Which site and page each minute in your browser went to. Allow it when macOS asks, once per browser. Private windows are left out.</source>
      <translation>浏览器里的每一分钟花在了哪个网站和页面。允许后会开启桌面的无障碍服务，然后请重新打开浏览器。无痕窗口不会被记录。</translation>
    </message>
    <message>
      <source>While paused nothing is recorded. The time shows as no record, not as time away.</source>
      <translation>暂停期间不会记录任何内容。这段时间显示为没有记录，而不是离开。</translation>
    </message>
    <message>
      <source>Window titles</source>
      <translation>窗口标题</translation>
    </message>
    <message>
      <source>Window titles and web addresses stay on this Mac. Sleep and heart data come from Velmora on your iPhone, and your daily summary goes back to it, straight over your Wi-Fi. We can't see either.</source>
      <translation>窗口标题和网址只留在这台电脑上。睡眠和心脏数据来自 iPhone 上的 Velmora，每日摘要也会发回那里，全都直接通过你的 Wi-Fi 传输。两者我们都看不到。</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>窗口</translation>
    </message>
    <message>
      <source>with a screen right before sleep</source>
      <translation>睡前看屏幕</translation>
    </message>
    <message>
      <source>with a workout</source>
      <translation>有锻炼</translation>
    </message>
    <message>
      <source>with fewer</source>
      <translation>步数较少</translation>
    </message>
    <message>
      <source>with less</source>
      <translation>用得少</translation>
    </message>
    <message>
      <source>with lower HRV</source>
      <translation>HRV 较低</translation>
    </message>
    <message>
      <source>with more phone time</source>
      <translation>手机用得多</translation>
    </message>
    <message>
      <source>with more steps</source>
      <translation>步数较多</translation>
    </message>
    <message>
      <source>With these off, Velmora keeps only which app or site, and for how long.</source>
      <translation>关闭后，Velmora 只记录是哪个应用或网站，以及用了多久。</translation>
    </message>
    <message>
      <source>without</source>
      <translation>没有</translation>
    </message>
    <message>
      <source>Work and browsing</source>
      <translation>工作和浏览</translation>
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
      <translation>每天早上，一句话回顾昨天</translation>
    </message>
    <message>
      <source>You can turn these on later in Settings › Sources.</source>
      <translation>以后也可以在“设置 › 来源”中开启。</translation>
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
      <translation>你比平时少睡了 %@。</translation>
    </message>
    <message>
      <source>You slept %@ more than usual.</source>
      <translation>你比平时多睡了 %@。</translation>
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
      <translation>你的屏幕时间比平时少 %@。</translation>
    </message>
    <message>
      <source>You were on screens %@ more than usual.</source>
      <translation>你的屏幕时间比平时多 %@。</translation>
    </message>
    <message>
      <source>You're set. Your days since %@ are ready.</source>
      <translation>一切就绪。%@以来的记录已准备好。</translation>
    </message>
    <message>
      <source>Your browsers keep their own history. Velmora reads it once, here on this Mac, so past weeks show which sites the time went to.</source>
      <translation>浏览器有自己的历史记录。Velmora 只在这台电脑上读取一次，让过去几周也能看出时间花在了哪些网站。</translation>
    </message>
    <message>
      <source>Your browsing before today</source>
      <translation>今天之前的浏览记录</translation>
    </message>
    <message>
      <source>Your Data</source>
      <translation>你的数据</translation>
    </message>
    <message>
      <source>Your day starts here. Velmora fills this in as it goes, nothing to log.</source>
      <translation>你的一天从这里开始。Velmora 会随时补上，无需手动记录。</translation>
    </message>
    <message>
      <source>Your earlier records are brought in.</source>
      <translation>已导入你之前的记录。</translation>
    </message>
    <message>
      <source>Your first day starts now</source>
      <translation>你的第一天从现在开始</translation>
    </message>
    <message>
      <source>Your history in Timing</source>
      <translation>你在 Timing 中的历史</translation>
    </message>
    <message>
      <source>Your iPhone and the last four weeks</source>
      <translation>你的 iPhone 和最近四周</translation>
    </message>
    <message>
      <source>Your iPhone's app time shows up here when Velmora can read it. Turn it on in Settings › Sources.</source>
      <translation>把 Mac 的使用历史带到这台电脑后，iPhone 的应用时间会显示在这里。可在“设置 › 来源”中选择设备。</translation>
    </message>
    <message>
      <source>Your last %d days</source>
      <translation>最近 %d 天</translation>
    </message>
    <message>
      <source>Your records and settings stay as they are.</source>
      <translation>你的记录和设置都会保持不变。</translation>
    </message>
    <message>
      <source>Your software sources offer no newer version.</source>
      <translation>你的软件源中没有更新的版本。</translation>
    </message>
    <message>
      <source>Your types and their hours</source>
      <translation>各类型的常用时段</translation>
    </message>
    <message>
      <source>Your usual</source>
      <translation>你的平时</translation>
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
      <translation>© Velmora 开发者</translation>
    </message>
    <message>
      <source>打不开数据库</source>
      <translation>打不开数据库。</translation>
    </message>
  </context>
</TS>
