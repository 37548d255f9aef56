<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
  <context>
    <name>Velmora</name>
    <message>
      <source>%1$@ to %2$@</source>
      <translation>%1$@〜%2$@</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ less than usual.</source>
      <translation>%1$@の時間がふだんより%2$@短めでした。</translation>
    </message>
    <message>
      <source>%1$@ took %2$@ more than usual.</source>
      <translation>%1$@の時間がふだんより%2$@長めでした。</translation>
    </message>
    <message>
      <source>%1$d more under a minute, %2$@ in all</source>
      <translation>1分未満がほか%1$d件、計%2$@</translation>
    </message>
    <message>
      <source>%@ %@</source>
      <translation>%@%@</translation>
    </message>
    <message>
      <source>%@ a day</source>
      <translation>%@/日</translation>
    </message>
    <message>
      <source>%@ asleep</source>
      <translation>睡眠%@</translation>
    </message>
    <message>
      <source>%@ in hidden apps</source>
      <translation>非表示のアプリ %@</translation>
    </message>
    <message>
      <source>%@ is hidden.</source>
      <translation>%@を非表示にしました。</translation>
    </message>
    <message>
      <source>%@ is shown again.</source>
      <translation>%@ を再び表示します。</translation>
    </message>
    <message>
      <source>%@ less</source>
      <translation>%@少なめ</translation>
    </message>
    <message>
      <source>%@ less than usual</source>
      <translation>ふだんより%@短め</translation>
    </message>
    <message>
      <source>%@ more</source>
      <translation>%@多め</translation>
    </message>
    <message>
      <source>%@ more than usual</source>
      <translation>ふだんより%@長め</translation>
    </message>
    <message>
      <source>%@ moving</source>
      <translation>運動%@</translation>
    </message>
    <message>
      <source>%@ of %@ at the Mac</source>
      <translation>パソコン%2$@のうち%1$@</translation>
    </message>
    <message>
      <source>%@ of waking hours</source>
      <translation>起きている時間の%@</translation>
    </message>
    <message>
      <source>%@ off screen</source>
      <translation>画面オフ%@</translation>
    </message>
    <message>
      <source>%@ on screens</source>
      <translation>画面%@</translation>
    </message>
    <message>
      <source>%@ steps</source>
      <translation>%@歩</translation>
    </message>
    <message>
      <source>%@, %@.</source>
      <translation>%@、%@。</translation>
    </message>
    <message>
      <source>%@: %@ less a day than %@</source>
      <translation>%1$@：%3$@より1日あたり%2$@減</translation>
    </message>
    <message>
      <source>%@: %@ more a day than %@</source>
      <translation>%1$@：%3$@より1日あたり%2$@増</translation>
    </message>
    <message>
      <source>%d apps</source>
      <translation>%d個のアプリ</translation>
    </message>
    <message>
      <source>%d apps on your other devices</source>
      <translation>ほかのデバイスの%d個のアプリ</translation>
    </message>
    <message>
      <source>%d days %@</source>
      <translation>%2$@（%1$d日）</translation>
    </message>
    <message>
      <source>%d days with no screen records on this Mac are left out.</source>
      <translation>このパソコンに画面の記録がない%d日は除いています。</translation>
    </message>
    <message>
      <source>%d min</source>
      <translation>%d分</translation>
    </message>
    <message>
      <source>%d moments, point at the strip to see each one</source>
      <translation>%d件の場面。帯にポインタを合わせると表示されます</translation>
    </message>
    <message>
      <source>%d more</source>
      <translation>ほか%d件</translation>
    </message>
    <message>
      <source>%d nights %@</source>
      <translation>%2$@（%1$d晩）</translation>
    </message>
    <message>
      <source>%d results</source>
      <translation>%d 件の結果</translation>
    </message>
    <message>
      <source>%d sites</source>
      <translation>%dサイト</translation>
    </message>
    <message>
      <source>%d sites, %d hours of past browser time, put back where they belong.</source>
      <translation>%dサイト、%d時間分の過去の閲覧時間を振り分けました。</translation>
    </message>
    <message>
      <source>%d stretches</source>
      <translation>%dセッション</translation>
    </message>
    <message>
      <source>%d switches</source>
      <translation>切り替え%d回</translation>
    </message>
    <message>
      <source>%d%% of this time</source>
      <translation>この期間の%d%%</translation>
    </message>
    <message>
      <source>%lld</source>
      <translation>%lld</translation>
    </message>
    <message>
      <source>, </source>
      <translation>、</translation>
    </message>
    <message>
      <source>1 day %@</source>
      <translation>%@（1日）</translation>
    </message>
    <message>
      <source>1 day with no screen records on this Mac is left out.</source>
      <translation>このパソコンに画面の記録がない1日は除いています。</translation>
    </message>
    <message>
      <source>1 night %@</source>
      <translation>%@（1晩）</translation>
    </message>
    <message>
      <source>&lt;1 min</source>
      <translation>1分未満</translation>
    </message>
    <message>
      <source>A day much like your usual one.</source>
      <translation>ふだんとほぼ同じ一日でした。</translation>
    </message>
    <message>
      <source>A fall of sand is a day, its pile the total</source>
      <translation>ひとすじの砂が一日、砂山がその合計</translation>
    </message>
    <message>
      <source>A moon is a day, fuller with more screen time</source>
      <translation>月ひとつが一日、画面時間が長いほど満ちます</translation>
    </message>
    <message>
      <source>A quiet day on this Mac.</source>
      <translation>このパソコンでは静かな一日でした。</translation>
    </message>
    <message>
      <source>A ridge is a day</source>
      <translation>稜線ひとつが一日</translation>
    </message>
    <message>
      <source>A ring is a day</source>
      <translation>輪ひとつが一日</translation>
    </message>
    <message>
      <source>A usual day: %@.</source>
      <translation>ふだんの一日：%@。</translation>
    </message>
    <message>
      <source>A wave is a day</source>
      <translation>波ひとつが一日</translation>
    </message>
    <message>
      <source>About %1$@ a day, mostly %2$@–%3$@</source>
      <translation>1日約%1$@、主に%2$@〜%3$@</translation>
    </message>
    <message>
      <source>About %@ a day, spread through the day</source>
      <translation>1日約%@、時間帯はまちまち</translation>
    </message>
    <message>
      <source>about the same</source>
      <translation>ほぼ同じ</translation>
    </message>
    <message>
      <source>About Velmora</source>
      <translation>Velmoraについて</translation>
    </message>
    <message>
      <source>active</source>
      <translation>操作時間</translation>
    </message>
    <message>
      <source>Adult sites</source>
      <translation>アダルトサイト</translation>
    </message>
    <message>
      <source>after 7 hours or more</source>
      <translation>7時間以上寝た翌日</translation>
    </message>
    <message>
      <source>After nights under 6½ hours of sleep</source>
      <translation>睡眠が6時間半未満だった翌日は</translation>
    </message>
    <message>
      <source>after short nights</source>
      <translation>睡眠不足の翌日</translation>
    </message>
    <message>
      <source>After three days of screens, Velmora starts comparing each day with your usual one.</source>
      <translation>3日分の記録がたまると、毎日をふだんの一日と比べはじめます。</translation>
    </message>
    <message>
      <source>AI</source>
      <translation>AI</translation>
    </message>
    <message>
      <source>AI and learning</source>
      <translation>AIと学習</translation>
    </message>
    <message>
      <source>Alipay</source>
      <translation>Alipay</translation>
    </message>
    <message>
      <source>Allow %@…</source>
      <translation>%@を許可…</translation>
    </message>
    <message>
      <source>Allow Full Disk Access in Settings › Sources so Velmora can read your last four weeks, and patterns appear right away.</source>
      <translation>「設定 › ソース」でMacの使用履歴を読み取れるようにすると、すぐに傾向が表示されます。</translation>
    </message>
    <message>
      <source>Allow Full Disk Access to see your other devices.</source>
      <translation>Macの使用履歴を読み取れるようにすると、ほかのデバイスが表示されます。</translation>
    </message>
    <message>
      <source>Allow Velmora to read the address of the tab in front, once per browser. Private windows are left out.</source>
      <translation>最前面のタブのアドレスの読み取りをVelmoraに許可し、ブラウザを開き直してください。プライベートウィンドウは記録されません。</translation>
    </message>
    <message>
      <source>Allow…</source>
      <translation>許可…</translation>
    </message>
    <message>
      <source>Almost there. Log out and back in, and recording starts.</source>
      <translation>あと少しです。ログインし直すと記録が始まります。</translation>
    </message>
    <message>
      <source>Almost there. Quit %@ and open it again, and Velmora can tell which site is in front.</source>
      <translation>あと少しです。%@を終了して開き直すと、表示中のサイトがわかるようになります。</translation>
    </message>
    <message>
      <source>An arc is a day</source>
      <translation>弧ひとつが一日</translation>
    </message>
    <message>
      <source>Anonymous usage statistics</source>
      <translation>匿名の利用統計</translation>
    </message>
    <message>
      <source>Another Mac is off at first: if you control it from this one, its time would count twice.</source>
      <translation>Macは最初はオフです。このパソコンから操作していると、時間が二重に数えられるためです。</translation>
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
      <translation>1時間のアプリ切り替え</translation>
    </message>
    <message>
      <source>Apple Pay</source>
      <translation>Apple Pay</translation>
    </message>
    <message>
      <source>Apps</source>
      <translation>アプリ</translation>
    </message>
    <message>
      <source>Apps and windows</source>
      <translation>アプリとウィンドウ</translation>
    </message>
    <message>
      <source>Apps show up here as you use this Mac.</source>
      <translation>このパソコンを使うと、ここにアプリが表示されます。</translation>
    </message>
    <message>
      <source>Apps you use most</source>
      <translation>よく使うアプリ</translation>
    </message>
    <message>
      <source>Apps, websites, pages and the sleep and heart data on this Mac go away and can't be brought back. Your settings stay. Data in Apple Health on your iPhone is not touched.</source>
      <translation>このパソコンにあるアプリ、ウェブサイト、ページ、睡眠と心拍のデータが消去され、元には戻せません。設定は残りますが、自分で決めた種類の指定は消去されます。iPhoneのAppleヘルスケアのデータには影響しません。</translation>
    </message>
    <message>
      <source>Asleep</source>
      <translation>睡眠</translation>
    </message>
    <message>
      <source>Asleep %@ earlier than in %@</source>
      <translation>就寝は%2$@より%1$@早め</translation>
    </message>
    <message>
      <source>Asleep %@ later than in %@</source>
      <translation>就寝は%2$@より%1$@遅め</translation>
    </message>
    <message>
      <source>Asleep, a night</source>
      <translation>1晩の睡眠</translation>
    </message>
    <message>
      <source>at or above it</source>
      <translation>ふだん以上</translation>
    </message>
    <message>
      <source>Away from screens</source>
      <translation>画面オフ</translation>
    </message>
    <message>
      <source>Away from screens %@ to %@.</source>
      <translation>%@から%@までは画面オフ。</translation>
    </message>
    <message>
      <source>Back %1$d times, %2$@ to %3$@</source>
      <translation>%1$d回、%2$@〜%3$@</translation>
    </message>
    <message>
      <source>Bilibili</source>
      <translation>Bilibili</translation>
    </message>
    <message>
      <source>Books</source>
      <translation>ブック</translation>
    </message>
    <message>
      <source>Bring It In</source>
      <translation>取り込む</translation>
    </message>
    <message>
      <source>Brought in. Your days go back to %@.</source>
      <translation>取り込みました。%@からの記録があります。</translation>
    </message>
    <message>
      <source>Browsers</source>
      <translation>ブラウザ</translation>
    </message>
    <message>
      <source>Caixin</source>
      <translation>Caixin</translation>
    </message>
    <message>
      <source>Calendar</source>
      <translation>カレンダー</translation>
    </message>
    <message>
      <source>Camera</source>
      <translation>カメラ</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>キャンセル</translation>
    </message>
    <message>
      <source>Change how your day looks</source>
      <translation>一日の見た目を変更</translation>
    </message>
    <message>
      <source>Chat and life</source>
      <translation>チャットと生活</translation>
    </message>
    <message>
      <source>ChatGPT</source>
      <translation>ChatGPT</translation>
    </message>
    <message>
      <source>Check for Updates…</source>
      <translation>アップデートを確認…</translation>
    </message>
    <message>
      <source>Checking for updates…</source>
      <translation>アップデートを確認中…</translation>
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
      <translation>クリックするとウィンドウとページを表示</translation>
    </message>
    <message>
      <source>clicks</source>
      <translation>クリック</translation>
    </message>
    <message>
      <source>Compared with your last 14 days</source>
      <translation>直近14日間との比較</translation>
    </message>
    <message>
      <source>Contact Us</source>
      <translation>お問い合わせ</translation>
    </message>
    <message>
      <source>Continue</source>
      <translation>続ける</translation>
    </message>
    <message>
      <source>Copied</source>
      <translation>コピーしました</translation>
    </message>
    <message>
      <source>Copy Address</source>
      <translation>アドレスをコピー</translation>
    </message>
    <message>
      <source>Copy the diagnostic ID</source>
      <translation>診断IDをコピー</translation>
    </message>
    <message>
      <source>Couldn't save: %@</source>
      <translation>保存できませんでした：%@</translation>
    </message>
    <message>
      <source>Counted by site in Websites</source>
      <translation>サイト別に見る</translation>
    </message>
    <message>
      <source>Data folder</source>
      <translation>データフォルダ</translation>
    </message>
    <message>
      <source>Dating sites</source>
      <translation>出会い系サイト</translation>
    </message>
    <message>
      <source>Day</source>
      <translation>日</translation>
    </message>
    <message>
      <source>Day %1$d of %2$@</source>
      <translation>%2$@年の%1$d日目</translation>
    </message>
    <message>
      <source>Days</source>
      <translation>日付</translation>
    </message>
    <message>
      <source>Days recorded</source>
      <translation>記録した日数</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>削除</translation>
    </message>
    <message>
      <source>Delete All Data</source>
      <translation>すべてのデータを削除</translation>
    </message>
    <message>
      <source>Delete All Data…</source>
      <translation>すべてのデータを削除…</translation>
    </message>
    <message>
      <source>Delete everything Velmora has recorded?</source>
      <translation>Velmoraの記録をすべて削除しますか？</translation>
    </message>
    <message>
      <source>Desert</source>
      <translation>砂漠</translation>
    </message>
    <message>
      <source>Details to Keep</source>
      <translation>記録する詳細</translation>
    </message>
    <message>
      <source>Devices</source>
      <translation>デバイス</translation>
    </message>
    <message>
      <source>Diagnostic ID</source>
      <translation>診断ID</translation>
    </message>
    <message>
      <source>DiDi</source>
      <translation>DiDi</translation>
    </message>
    <message>
      <source>done by then</source>
      <translation>それまでに終了</translation>
    </message>
    <message>
      <source>Douyin</source>
      <translation>Douyin</translation>
    </message>
    <message>
      <source>Drag across to look at part of it</source>
      <translation>ドラッグして範囲を絞り込み</translation>
    </message>
    <message>
      <source>Each day's shape, totals and one sentence go straight to Velmora on your iPhone over your Wi-Fi. App and website names only go if you turn that on. Window titles and web addresses never leave this Mac.</source>
      <translation>毎日のかたち、合計、ひとことを、Wi-FiでiPhoneのVelmoraに直接送ります。アプリ名とサイト名は、オンにした場合だけ送られます。ウィンドウタイトルとウェブアドレスがこのパソコンの外に出ることはありません。</translation>
    </message>
    <message>
      <source>Each one compares two kinds of your own days. Nothing here is advice, just what your days say.</source>
      <translation>どれも、あなた自身の2種類の日を比べたものです。アドバイスではなく、記録が示すことだけをお伝えします。</translation>
    </message>
    <message>
      <source>Each time you sit down at this Mac for five minutes or more shows up here.</source>
      <translation>このパソコンを5分以上使うたびに、ここに表示されます。</translation>
    </message>
    <message>
      <source>Edge</source>
      <translation>Edge</translation>
    </message>
    <message>
      <source>Everyday services</source>
      <translation>生活サービス</translation>
    </message>
    <message>
      <source>Everything stays on this Mac.</source>
      <translation>すべてこのパソコンの中に保存されます。</translation>
    </message>
    <message>
      <source>Export</source>
      <translation>エクスポート</translation>
    </message>
    <message>
      <source>Export as CSV…</source>
      <translation>CSVでエクスポート…</translation>
    </message>
    <message>
      <source>Finish Setting Up…</source>
      <translation>設定を完了…</translation>
    </message>
    <message>
      <source>First seen</source>
      <translation>最初</translation>
    </message>
    <message>
      <source>For these sites Velmora keeps how long you were there, under the name you choose, and leaves out the address and page titles. Turning a kind on also changes what's already recorded. Stopping only affects visits from now on.</source>
      <translation>これらのサイトは、指定した名前で滞在時間だけを記録し、アドレスとページタイトルは残しません。種類をオンにすると、記録済みの内容も変更されます。解除は今後のアクセスにのみ適用されます。</translation>
    </message>
    <message>
      <source>Forest</source>
      <translation>森</translation>
    </message>
    <message>
      <source>from first to last</source>
      <translation>開始から終了</translation>
    </message>
    <message>
      <source>From now on this site is recorded under a name you choose, without its address or page titles. What's already recorded changes too, and can't be changed back.</source>
      <translation>今後このサイトは、アドレスやページタイトルなしで、指定した名前で記録されます。記録済みの内容も変更され、元には戻せません。</translation>
    </message>
    <message>
      <source>Gambling and betting sites</source>
      <translation>ギャンブルサイト</translation>
    </message>
    <message>
      <source>Games and fun</source>
      <translation>ゲームと娯楽</translation>
    </message>
    <message>
      <source>General</source>
      <translation>一般</translation>
    </message>
    <message>
      <source>Get the iPhone App</source>
      <translation>iPhoneアプリを入手</translation>
    </message>
    <message>
      <source>Give your account permission to read %@ and everything in it.</source>
      <translation>お使いのアカウントに、%@とその中身すべての読み取り権限を与えてください。</translation>
    </message>
    <message>
      <source>Gmail</source>
      <translation>Gmail</translation>
    </message>
    <message>
      <source>Health</source>
      <translation>ヘルスケア</translation>
    </message>
    <message>
      <source>Hidden</source>
      <translation>非表示</translation>
    </message>
    <message>
      <source>Hidden Apps</source>
      <translation>非表示のアプリ</translation>
    </message>
    <message>
      <source>Hidden Websites</source>
      <translation>非表示のウェブサイト</translation>
    </message>
    <message>
      <source>Hide</source>
      <translation>非表示</translation>
    </message>
    <message>
      <source>Hide a website</source>
      <translation>ウェブサイトを非表示</translation>
    </message>
    <message>
      <source>Hide an App…</source>
      <translation>アプリを非表示…</translation>
    </message>
    <message>
      <source>Hide This App</source>
      <translation>このアプリを非表示</translation>
    </message>
    <message>
      <source>Hide This Site</source>
      <translation>このサイトを非表示</translation>
    </message>
    <message>
      <source>How last week's time by type compared with the week before.</source>
      <translation>先週の種類別の時間を、その前の週と比べます。</translation>
    </message>
    <message>
      <source>HRV</source>
      <translation>HRV</translation>
    </message>
    <message>
      <source>In these %1$d days, you were on screens most around %2$@.</source>
      <translation>この%1$d日間でいちばん画面を見ていたのは%2$@ごろです。</translation>
    </message>
    <message>
      <source>Include top apps and websites</source>
      <translation>よく使うアプリとサイトを含める</translation>
    </message>
    <message>
      <source>Instagram</source>
      <translation>Instagram</translation>
    </message>
    <message>
      <source>Install and Reopen</source>
      <translation>インストールして開き直す</translation>
    </message>
    <message>
      <source>Installing Velmora %@…</source>
      <translation>Velmora %@をインストール中…</translation>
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
      <translation>管理者の権限が必要です。</translation>
    </message>
    <message>
      <source>Keep only the time on %@?</source>
      <translation>%@は時間だけを記録しますか？</translation>
    </message>
    <message>
      <source>Keep Time Only</source>
      <translation>時間だけ記録</translation>
    </message>
    <message>
      <source>Keep Time Only…</source>
      <translation>時間だけ記録…</translation>
    </message>
    <message>
      <source>Keep Velmora up to date</source>
      <translation>Velmoraを自動でアップデート</translation>
    </message>
    <message>
      <source>Kept on this Mac only</source>
      <translation>このパソコンにのみ保存</translation>
    </message>
    <message>
      <source>keystrokes</source>
      <translation>キー入力</translation>
    </message>
    <message>
      <source>Kindle</source>
      <translation>Kindle</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>言語</translation>
    </message>
    <message>
      <source>Lark</source>
      <translation>Lark</translation>
    </message>
    <message>
      <source>Last screen at %@.</source>
      <translation>最後の画面は%@。</translation>
    </message>
    <message>
      <source>Last seen</source>
      <translation>最後</translation>
    </message>
    <message>
      <source>Last seen %@</source>
      <translation>最終確認：%@</translation>
    </message>
    <message>
      <source>Last week</source>
      <translation>先週</translation>
    </message>
    <message>
      <source>Last week in a few lines, each Monday</source>
      <translation>毎週月曜、先週を数行で</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ less than the week before.</source>
      <translation>先週の画面時間は%1$@で、前の週より%2$@減りました。</translation>
    </message>
    <message>
      <source>Last week: %1$@ on screens, %2$@ more than the week before.</source>
      <translation>先週の画面時間は%1$@で、前の週より%2$@増えました。</translation>
    </message>
    <message>
      <source>Last week: %@ on screens, about the same as the week before.</source>
      <translation>先週の画面時間は%@で、前の週とほぼ同じでした。</translation>
    </message>
    <message>
      <source>Last week: %@ on screens.</source>
      <translation>先週の画面時間は%@でした。</translation>
    </message>
    <message>
      <source>Later</source>
      <translation>あとで</translation>
    </message>
    <message>
      <source>Learning</source>
      <translation>学習</translation>
    </message>
    <message>
      <source>Look</source>
      <translation>テーマ</translation>
    </message>
    <message>
      <source>Mac</source>
      <translation>パソコン</translation>
    </message>
    <message>
      <source>macOS already keeps which apps were open on this Mac and on your iPhone through iCloud. Needs Full Disk Access to read them.</source>
      <translation>Macから移した使用履歴には、MacとiPhoneで開いたアプリが残っています。そのフォルダの読み取り権限が必要です。</translation>
    </message>
    <message>
      <source>Mail</source>
      <translation>メール</translation>
    </message>
    <message>
      <source>Mail and chat</source>
      <translation>メールとチャット</translation>
    </message>
    <message>
      <source>Maps</source>
      <translation>マップ</translation>
    </message>
    <message>
      <source>Meituan</source>
      <translation>Meituan</translation>
    </message>
    <message>
      <source>Menu</source>
      <translation>メニュー</translation>
    </message>
    <message>
      <source>Messages</source>
      <translation>メッセージ</translation>
    </message>
    <message>
      <source>midnight</source>
      <translation>午前0時</translation>
    </message>
    <message>
      <source>Money</source>
      <translation>お金</translation>
    </message>
    <message>
      <source>Month</source>
      <translation>月</translation>
    </message>
    <message>
      <source>Moon</source>
      <translation>月</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%), then %3$@, about %4$@ a day.</source>
      <translation>いちばん長かったのは「%1$@」（%2$d%%）、次いで「%3$@」が1日約%4$@です。</translation>
    </message>
    <message>
      <source>Most of it went to %1$@ (%2$d%%).</source>
      <translation>いちばん長かったのは「%1$@」（%2$d%%）です。</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@), then %3$@ (%4$@).</source>
      <translation>画面時間がいちばん長かったのは「%1$@」（%2$@）、次いで「%3$@」（%4$@）でした。</translation>
    </message>
    <message>
      <source>Most of the screen time went to %1$@ (%2$@).</source>
      <translation>画面時間がいちばん長かったのは「%1$@」（%2$@）でした。</translation>
    </message>
    <message>
      <source>Most of your long making stretches happen between %@ and %@.</source>
      <translation>長く集中して作業するのは、たいてい%@から%@の間です。</translation>
    </message>
    <message>
      <source>Mountain</source>
      <translation>山</translation>
    </message>
    <message>
      <source>Moved most: %@.</source>
      <translation>大きく変わったもの：%@。</translation>
    </message>
    <message>
      <source>Moving</source>
      <translation>運動</translation>
    </message>
    <message>
      <source>Music</source>
      <translation>ミュージック</translation>
    </message>
    <message>
      <source>My sites</source>
      <translation>自分のサイト</translation>
    </message>
    <message>
      <source>Name to show, like Break</source>
      <translation>表示名（例：休憩）</translation>
    </message>
    <message>
      <source>Netflix</source>
      <translation>Netflix</translation>
    </message>
    <message>
      <source>never</source>
      <translation>なし</translation>
    </message>
    <message>
      <source>New versions download in the background and install while you are away from your Mac.</source>
      <translation>新しいバージョンはバックグラウンドでダウンロードされ、パソコンを離れている間にインストールされます。パスワードが必要な場合は、Velmoraのメニューからインストールできます。</translation>
    </message>
    <message>
      <source>News</source>
      <translation>ニュース</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>次へ</translation>
    </message>
    <message>
      <source>Next Month</source>
      <translation>次の月</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ less.</source>
      <translation>寝る前の30分に画面を見ていた夜は、睡眠が%@短くなります。</translation>
    </message>
    <message>
      <source>Nights a screen is still on in your last half hour awake, you sleep %@ more.</source>
      <translation>寝る前の30分に画面を見ていた夜は、睡眠が%@長くなります。</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ less.</source>
      <translation>%@を過ぎても画面を見ていた夜は、睡眠が%@短くなります。</translation>
    </message>
    <message>
      <source>Nights you're on a screen past %@, you sleep %@ more.</source>
      <translation>%@を過ぎても画面を見ていた夜は、睡眠が%@長くなります。</translation>
    </message>
    <message>
      <source>No other apps are open</source>
      <translation>ほかに開いているアプリはありません</translation>
    </message>
    <message>
      <source>No other devices</source>
      <translation>ほかのデバイスはありません</translation>
    </message>
    <message>
      <source>No other devices yet. Devices signed in to the same Apple Account show up here.</source>
      <translation>ほかのデバイスはまだありません。Macの使用履歴をこのパソコンに移すと、ここに表示されます。</translation>
    </message>
    <message>
      <source>No patterns yet</source>
      <translation>傾向はまだありません</translation>
    </message>
    <message>
      <source>No results</source>
      <translation>結果なし</translation>
    </message>
    <message>
      <source>No stretches this day</source>
      <translation>この日のセッションはありません</translation>
    </message>
    <message>
      <source>No supported browser found. Safari, Chrome, Edge, Arc, Brave, Vivaldi, Dia and ego work.</source>
      <translation>対応ブラウザが見つかりません。Chrome、Chromium、Edge、Brave、Vivaldiに対応しています。</translation>
    </message>
    <message>
      <source>No websites yet</source>
      <translation>ウェブサイトはまだありません</translation>
    </message>
    <message>
      <source>None yet. Right-click a site in Websites and choose Keep Time Only.</source>
      <translation>まだありません。「ウェブサイト」でサイトを右クリックし、「時間だけ記録」を選んでください。</translation>
    </message>
    <message>
      <source>noon</source>
      <translation>正午</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>メモ</translation>
    </message>
    <message>
      <source>Nothing recorded</source>
      <translation>記録なし</translation>
    </message>
    <message>
      <source>Nothing recorded this day.</source>
      <translation>この日の記録はありません。</translation>
    </message>
    <message>
      <source>Nothing this month yet</source>
      <translation>この月の記録はまだありません</translation>
    </message>
    <message>
      <source>Nothing was deleted</source>
      <translation>何も削除されませんでした</translation>
    </message>
    <message>
      <source>Off screen</source>
      <translation>画面オフ</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>On</source>
      <translation>オン</translation>
    </message>
    <message>
      <source>On %1$d of %2$d days, about %3$@ a day</source>
      <translation>%2$d日中%1$d日、1日約%3$@</translation>
    </message>
    <message>
      <source>On a screen now.</source>
      <translation>いまも画面を使用中。</translation>
    </message>
    <message>
      <source>on a screen past %@</source>
      <translation>%@以降も画面</translation>
    </message>
    <message>
      <source>On days with more than %@ on your iPhone</source>
      <translation>iPhoneを%@より長く使った日は</translation>
    </message>
    <message>
      <source>On days you walk more than %@ steps</source>
      <translation>%@歩より多く歩いた日は</translation>
    </message>
    <message>
      <source>On days you work out</source>
      <translation>ワークアウトをした日は</translation>
    </message>
    <message>
      <source>On mornings your HRV is below your usual %d ms</source>
      <translation>朝のHRVがふだんの%d msを下回った日は</translation>
    </message>
    <message>
      <source>On screens</source>
      <translation>画面</translation>
    </message>
    <message>
      <source>On screens in %d stretches, %@ in all.</source>
      <translation>画面は%d回に分けて計%@。</translation>
    </message>
    <message>
      <source>On screens in one long stretch, %@ in all.</source>
      <translation>画面はひと続きで計%@。</translation>
    </message>
    <message>
      <source>on screens since %@</source>
      <translation>%@からの画面時間</translation>
    </message>
    <message>
      <source>On screens, a day</source>
      <translation>1日の画面時間</translation>
    </message>
    <message>
      <source>On the Mac</source>
      <translation>パソコン</translation>
    </message>
    <message>
      <source>One mark is a day</source>
      <translation>目盛りひとつが一日</translation>
    </message>
    <message>
      <source>Open Page</source>
      <translation>ページを開く</translation>
    </message>
    <message>
      <source>Open Settings…</source>
      <translation>アクセスを修正…</translation>
    </message>
    <message>
      <source>Open Tracking Settings…</source>
      <translation>記録の設定を開く…</translation>
    </message>
    <message>
      <source>Open Velmora</source>
      <translation>Velmoraを開く</translation>
    </message>
    <message>
      <source>Open Velmora when you log in</source>
      <translation>ログイン時にVelmoraを開く</translation>
    </message>
    <message>
      <source>Open Velmora…</source>
      <translation>Velmoraを開く…</translation>
    </message>
    <message>
      <source>Open Website</source>
      <translation>サイトを開く</translation>
    </message>
    <message>
      <source>Open your browser to finish.</source>
      <translation>ブラウザを開くと完了します。</translation>
    </message>
    <message>
      <source>Opens a menu.</source>
      <translation>メニューを開きます。</translation>
    </message>
    <message>
      <source>Optional</source>
      <translation>任意</translation>
    </message>
    <message>
      <source>Other Devices</source>
      <translation>ほかのデバイス</translation>
    </message>
    <message>
      <source>Other Mac</source>
      <translation>Mac</translation>
    </message>
    <message>
      <source>Out moving at %@.</source>
      <translation>%@に運動。</translation>
    </message>
    <message>
      <source>Overview</source>
      <translation>概要</translation>
    </message>
    <message>
      <source>Page titles and addresses</source>
      <translation>ページのタイトルとアドレス</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>ページ</translation>
    </message>
    <message>
      <source>Pages on a hidden site, and its subdomains, are kept as time in the browser only.</source>
      <translation>非表示のサイトとそのサブドメインのページは、ブラウザの使用時間としてのみ記録されます。</translation>
    </message>
    <message>
      <source>Pattern</source>
      <translation>傾向</translation>
    </message>
    <message>
      <source>Patterns</source>
      <translation>傾向</translation>
    </message>
    <message>
      <source>Patterns appear after %d days with your screens and sleep. Nothing to do but live them.</source>
      <translation>画面と睡眠の記録が%d日分たまると、傾向が表示されます。いつもどおり過ごすだけで大丈夫です。</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>一時停止</translation>
    </message>
    <message>
      <source>Pause 1 Hour</source>
      <translation>1時間停止</translation>
    </message>
    <message>
      <source>Pause for 1 Hour</source>
      <translation>1時間停止</translation>
    </message>
    <message>
      <source>Pause Recording</source>
      <translation>記録を一時停止</translation>
    </message>
    <message>
      <source>Pause Until Tomorrow</source>
      <translation>明日まで停止</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>一時停止中</translation>
    </message>
    <message>
      <source>Paused until %@</source>
      <translation>%@まで一時停止中</translation>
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
      <translation>写真</translation>
    </message>
    <message>
      <source>Pick how your day looks</source>
      <translation>一日の見た目を選びましょう</translation>
    </message>
    <message>
      <source>Podcasts</source>
      <translation>ポッドキャスト</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>前へ</translation>
    </message>
    <message>
      <source>Previous Month</source>
      <translation>前の月</translation>
    </message>
    <message>
      <source>Privacy</source>
      <translation>プライバシー</translation>
    </message>
    <message>
      <source>Privacy Policy</source>
      <translation>プライバシーポリシー</translation>
    </message>
    <message>
      <source>Private browsing</source>
      <translation>プライベートブラウズ</translation>
    </message>
    <message>
      <source>Putting your days together…</source>
      <translation>これまでの日々をまとめています…</translation>
    </message>
    <message>
      <source>QQ</source>
      <translation>QQ</translation>
    </message>
    <message>
      <source>Quit Velmora</source>
      <translation>Velmoraを終了</translation>
    </message>
    <message>
      <source>Range</source>
      <translation>期間</translation>
    </message>
    <message>
      <source>Read your browsers' history. Nothing from before Velmora needed it.</source>
      <translation>ブラウザの履歴を読み取りました。Velmora以前の時間に、補うものはありませんでした。</translation>
    </message>
    <message>
      <source>Reading</source>
      <translation>読みもの</translation>
    </message>
    <message>
      <source>Reading…</source>
      <translation>読み込み中…</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>記録中</translation>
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
      <translation>今すぐ開き直す</translation>
    </message>
    <message>
      <source>Resting HR</source>
      <translation>安静時心拍</translation>
    </message>
    <message>
      <source>Resume</source>
      <translation>再開</translation>
    </message>
    <message>
      <source>Resume Recording</source>
      <translation>記録を再開</translation>
    </message>
    <message>
      <source>Safari</source>
      <translation>Safari</translation>
    </message>
    <message>
      <source>Safari's history needs Full Disk Access.</source>
      <translation>Safariの履歴は読み取れませんでした。</translation>
    </message>
    <message>
      <source>Same as macOS</source>
      <translation>システムと同じ</translation>
    </message>
    <message>
      <source>Same days, same numbers, six ways to draw them. You can change it any time in Settings.</source>
      <translation>同じ日々、同じ数字を、6通りの描き方で。設定でいつでも変更できます。</translation>
    </message>
    <message>
      <source>Saved %@ records.</source>
      <translation>%@件の記録を保存しました。</translation>
    </message>
    <message>
      <source>Screens %@</source>
      <translation>画面 %@</translation>
    </message>
    <message>
      <source>screens take up %d percentage points less of your waking time</source>
      <translation>起きている時間に占める画面の割合が%dポイント下がります</translation>
    </message>
    <message>
      <source>screens take up %d percentage points more of your waking time</source>
      <translation>起きている時間に占める画面の割合が%dポイント上がります</translation>
    </message>
    <message>
      <source>Sea</source>
      <translation>海</translation>
    </message>
    <message>
      <source>Search</source>
      <translation>検索</translation>
    </message>
    <message>
      <source>Search and lookup</source>
      <translation>検索と調べもの</translation>
    </message>
    <message>
      <source>Search cleared</source>
      <translation>検索をクリアしました</translation>
    </message>
    <message>
      <source>Search sites and pages</source>
      <translation>サイトとページを検索</translation>
    </message>
    <message>
      <source>Select a row to see when it happened, its pages, and what to do with it.</source>
      <translation>行を選ぶと、使った時間帯やページ、できる操作が表示されます。</translation>
    </message>
    <message>
      <source>Send Feedback…</source>
      <translation>フィードバックを送信…</translation>
    </message>
    <message>
      <source>Sends a random install ID, which parts of Velmora you open and whether sync worked. Never window titles, web addresses, app names, or any sleep or heart numbers.</source>
      <translation>ランダムなインストールID、開いた機能、同期の成否を送信します。ウィンドウタイトル、ウェブアドレス、アプリ名、睡眠や心拍の数値は送信しません。</translation>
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
      <translation>買いもの</translation>
    </message>
    <message>
      <source>Show</source>
      <translation>表示</translation>
    </message>
    <message>
      <source>Show %@ again</source>
      <translation>%@を再表示</translation>
    </message>
    <message>
      <source>Show All</source>
      <translation>すべて表示</translation>
    </message>
    <message>
      <source>Show Data Folder</source>
      <translation>データフォルダを表示</translation>
    </message>
    <message>
      <source>Show in Finder</source>
      <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
      <source>Show my days in Velmora on iPhone</source>
      <translation>iPhoneのVelmoraに毎日の記録を表示</translation>
    </message>
    <message>
      <source>Show these as</source>
      <translation>表示名</translation>
    </message>
    <message>
      <source>Sites you visit most</source>
      <translation>よく見るサイト</translation>
    </message>
    <message>
      <source>Sleep %@</source>
      <translation>睡眠 %@</translation>
    </message>
    <message>
      <source>Sleep and heart are coming in. Update Velmora on your iPhone to add steps and workouts.</source>
      <translation>睡眠と心拍は届いています。iPhoneのVelmoraをアップデートすると、歩数とワークアウトも加わります。</translation>
    </message>
    <message>
      <source>Sleep and heart data come from Apple Health, sent straight from your iPhone.</source>
      <translation>睡眠と心拍のデータは、Appleヘルスケアのものをお使いのiPhoneから直接受け取ります。</translation>
    </message>
    <message>
      <source>Sleep, heart and movement</source>
      <translation>睡眠・心拍・運動</translation>
    </message>
    <message>
      <source>Sleep, heart rate, steps and workouts from Apple Health, a year back. Velmora on your iPhone sends them straight to this Mac over your Wi-Fi.</source>
      <translation>Appleヘルスケアにある過去1年分の睡眠、心拍数、歩数、ワークアウト。iPhoneのVelmoraがWi-Fiでこのパソコンに直接送ります。</translation>
    </message>
    <message>
      <source>Sleep, screens and the time in between, kept for you. Nothing to log, nothing to tag.</source>
      <translation>睡眠も、画面も、その間の時間も自動で記録。入力もタグ付けもいりません。</translation>
    </message>
    <message>
      <source>So far, a usual day: %@.</source>
      <translation>ここまでのふだんの一日：%@。</translation>
    </message>
    <message>
      <source>Social</source>
      <translation>SNS</translation>
    </message>
    <message>
      <source>Some sites and apps aren't sorted yet. Right-click one in the list to give it a type.</source>
      <translation>未分類のサイトやアプリがあります。リストで右クリックすると種類を設定できます。</translation>
    </message>
    <message>
      <source>Sort…</source>
      <translation>分類…</translation>
    </message>
    <message>
      <source>Sources</source>
      <translation>ソース</translation>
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
      <translation>歩数</translation>
    </message>
    <message>
      <source>Still on a screen at midnight.</source>
      <translation>午前0時にもまだ画面を使用。</translation>
    </message>
    <message>
      <source>Stop</source>
      <translation>解除</translation>
    </message>
    <message>
      <source>Stop naming %@</source>
      <translation>%@の時間のみを解除</translation>
    </message>
    <message>
      <source>Stretches</source>
      <translation>セッション</translation>
    </message>
    <message>
      <source>switches an hour</source>
      <translation>切り替え/時</translation>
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
      <translation>うまくいきませんでした。何も変更されていません。</translation>
    </message>
    <message>
      <source>The app is hidden.</source>
      <translation>アプリを非表示にしました。</translation>
    </message>
    <message>
      <source>The change couldn't be saved</source>
      <translation>変更を保存できませんでした</translation>
    </message>
    <message>
      <source>The file belongs to another program.</source>
      <translation>このファイルは別のプログラムのものです。</translation>
    </message>
    <message>
      <source>The login item couldn't be changed</source>
      <translation>ログイン項目を変更できませんでした</translation>
    </message>
    <message>
      <source>The look changes the main window, the menu bar and the Dock icon here, and Velmora on your iPhone.</source>
      <translation>テーマは、メインウィンドウとそのアイコン、トレイアイコン、iPhoneのVelmoraに反映されます。</translation>
    </message>
    <message>
      <source>The records could not be read.</source>
      <translation>記録を読み取れませんでした。</translation>
    </message>
    <message>
      <source>The shape of yesterday in one sentence, once between 9 and 12. Nothing else.</source>
      <translation>9時から12時の間に一度だけ、昨日の様子を一文でお知らせします。</translation>
    </message>
    <message>
      <source>The tick is your usual</source>
      <translation>目盛りはふだんの値</translation>
    </message>
    <message>
      <source>This copy wasn't installed as a package. Update it the way you installed it.</source>
      <translation>このVelmoraはパッケージとしてインストールされていません。インストールしたときと同じ方法でアップデートしてください。</translation>
    </message>
    <message>
      <source>This day</source>
      <translation>この日</translation>
    </message>
    <message>
      <source>This desktop doesn't tell other apps which window is in front. GNOME, KDE Plasma, Sway and X11 desktops do.</source>
      <translation>このデスクトップは、最前面のウィンドウをほかのアプリに知らせません。GNOME、KDE Plasma、Sway、X11のデスクトップなら使えます。</translation>
    </message>
    <message>
      <source>This Mac</source>
      <translation>このパソコン</translation>
    </message>
    <message>
      <source>This month</source>
      <translation>この月</translation>
    </message>
    <message>
      <source>This month by type</source>
      <translation>この月の種類別</translation>
    </message>
    <message>
      <source>This month fills in as your days go by.</source>
      <translation>日がたつにつれて埋まっていきます。</translation>
    </message>
    <message>
      <source>This week</source>
      <translation>この週</translation>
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
      <translation>山の光で時を知る。一日にひとつの稜線。</translation>
    </message>
    <message>
      <source>Time by the hourglass. A fall of sand for every day.</source>
      <translation>砂時計で時を知る。一日にひとすじの砂。</translation>
    </message>
    <message>
      <source>Time by the phases. A moon for every day.</source>
      <translation>満ち欠けで時を知る。一日にひとつの月。</translation>
    </message>
    <message>
      <source>Time by the tides. A wave for every day.</source>
      <translation>潮の満ち引きで時を知る。一日にひとつの波。</translation>
    </message>
    <message>
      <source>Time by the turning sky. An arc for every day.</source>
      <translation>めぐる空で時を知る。一日にひとつの弧。</translation>
    </message>
    <message>
      <source>Time by tree rings. A ring for every day.</source>
      <translation>年輪で時を知る。一日にひとつの輪。</translation>
    </message>
    <message>
      <source>Time by type</source>
      <translation>種類別の時間</translation>
    </message>
    <message>
      <source>Time in a hidden app still counts as screen time, as "Hidden", with no app name, window or page.</source>
      <translation>非表示のアプリの時間も「非表示」として画面時間に含まれます。アプリ名、ウィンドウ、ページは残りません。</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points less of your waking time</source>
      <translation>起きている時間に占める画面オフの割合が%dポイント下がります</translation>
    </message>
    <message>
      <source>time off screens takes up %d percentage points more of your waking time</source>
      <translation>起きている時間に占める画面オフの割合が%dポイント上がります</translation>
    </message>
    <message>
      <source>Time Only</source>
      <translation>時間のみ</translation>
    </message>
    <message>
      <source>Times back</source>
      <translation>開いた回数</translation>
    </message>
    <message>
      <source>Timing has been keeping this Mac's apps for a while. Velmora reads them once, here on this Mac, so your months and patterns start with months instead of days.</source>
      <translation>TimingにはMacで使ったアプリの記録があります。このパソコン上で一度だけ読み取れば、月の表示や傾向を数か月分の記録から始められます。</translation>
    </message>
    <message>
      <source>To show the names and icons of apps on your other devices, Velmora looks up their App Store IDs in Apple's public App Store directory. Nothing about you is sent.</source>
      <translation>ほかのデバイスのアプリ名とアイコンを表示するため、Appleが公開しているApp StoreのディレクトリでアプリのIDを調べます。あなたに関する情報は送信されません。</translation>
    </message>
    <message>
      <source>Today</source>
      <translation>今日</translation>
    </message>
    <message>
      <source>today</source>
      <translation>今日</translation>
    </message>
    <message>
      <source>Today: %@</source>
      <translation>今日：%@</translation>
    </message>
    <message>
      <source>Tracking</source>
      <translation>記録</translation>
    </message>
    <message>
      <source>Try again later.</source>
      <translation>あとでもう一度お試しください。</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>種類</translation>
    </message>
    <message>
      <source>Type, %@</source>
      <translation>種類、%@</translation>
    </message>
    <message>
      <source>Unbroken at the Mac</source>
      <translation>パソコンでの集中</translation>
    </message>
    <message>
      <source>Unbroken: 45 minutes or more with few app switches</source>
      <translation>集中：アプリの切り替えが少ない45分以上</translation>
    </message>
    <message>
      <source>Uncategorized</source>
      <translation>未分類</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>不明</translation>
    </message>
    <message>
      <source>Unnamed site</source>
      <translation>名前のないサイト</translation>
    </message>
    <message>
      <source>Until %@</source>
      <translation>%@まで</translation>
    </message>
    <message>
      <source>Until Tomorrow</source>
      <translation>明日まで</translation>
    </message>
    <message>
      <source>Up at %@.</source>
      <translation>%@に起床。</translation>
    </message>
    <message>
      <source>Update to %@ and Reopen</source>
      <translation>%@にアップデートして開き直す</translation>
    </message>
    <message>
      <source>Updates arrive through PackageKit, free software under the GNU GPL.</source>
      <translation>アップデートには、GNU GPLの自由ソフトウェアであるPackageKitを使用します。</translation>
    </message>
    <message>
      <source>Updates come through PackageKit, which this system doesn't have. Use your package manager instead.</source>
      <translation>アップデートにはPackageKitを使いますが、このシステムにはありません。パッケージマネージャーをお使いください。</translation>
    </message>
    <message>
      <source>Usually asleep by %@.</source>
      <translation>ふだんは%@までに就寝。</translation>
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
      <translation>Velmora %@を利用できます</translation>
    </message>
    <message>
      <source>Velmora asks browsers through the desktop's accessibility service, which isn't running. Install at-spi2-core and log in again.</source>
      <translation>Velmoraはデスクトップのアクセシビリティサービス経由でブラウザに問い合わせますが、サービスが動いていません。at-spi2-coreをインストールして、ログインし直してください。</translation>
    </message>
    <message>
      <source>Velmora can't be updated</source>
      <translation>Velmoraをアップデートできません</translation>
    </message>
    <message>
      <source>Velmora can't open its records</source>
      <translation>Velmoraの記録を開けません</translation>
    </message>
    <message>
      <source>Velmora couldn't write its entry in the autostart folder, so nothing has changed. Check that you can write to that folder, then try again.</source>
      <translation>自動起動フォルダに項目を書き込めなかったため、何も変更されていません。そのフォルダに書き込めるか確認して、もう一度お試しください。</translation>
    </message>
    <message>
      <source>Velmora couldn't write to its records, so everything is as it was. Check that the disk has room, then try again.</source>
      <translation>記録に書き込めなかったため、何も変更されていません。ディスクの空き容量を確認して、もう一度お試しください。</translation>
    </message>
    <message>
      <source>Velmora found no earlier records on this Mac, so it starts from today. Come back this evening: your day will already have a shape.</source>
      <translation>このパソコンに以前の記録は見つからなかったので、今日から始めます。今夜また開いてみてください。一日のかたちがもう見えているはずです。</translation>
    </message>
    <message>
      <source>Velmora found your last %d days</source>
      <translation>直近%d日間の記録が見つかりました</translation>
    </message>
    <message>
      <source>Velmora is up to date</source>
      <translation>Velmoraは最新です</translation>
    </message>
    <message>
      <source>Velmora needs a small GNOME extension, but all extensions are switched off. Switch them on in the Extensions app, then try again.</source>
      <translation>Velmoraには小さなGNOME拡張機能が必要ですが、拡張機能がすべてオフになっています。「拡張機能」アプリでオンにしてから、もう一度お試しください。</translation>
    </message>
    <message>
      <source>Velmora reads the address of the tab in front to show which sites and pages your time went to. Private and incognito windows are left out. Firefox can't be read.</source>
      <translation>最前面のタブのアドレスを読み取り、どのサイトやページに時間を使ったかを表示します。プライベートウィンドウとシークレットウィンドウは記録されません。Firefoxは読み取れません。</translation>
    </message>
    <message>
      <source>Velmora Settings</source>
      <translation>Velmoraの設定</translation>
    </message>
    <message>
      <source>Velmora switches language when it opens again.</source>
      <translation>言語はVelmoraを開き直すと切り替わります。</translation>
    </message>
    <message>
      <source>Version %@ (%@)</source>
      <translation>バージョン %@（%@）</translation>
    </message>
    <message>
      <source>Video and music</source>
      <translation>動画と音楽</translation>
    </message>
    <message>
      <source>vs. the month before</source>
      <translation>前の月との比較</translation>
    </message>
    <message>
      <source>vs. the week before</source>
      <translation>前の週との比較</translation>
    </message>
    <message>
      <source>vs. your last 7 days</source>
      <translation>直近7日間との比較</translation>
    </message>
    <message>
      <source>Watch</source>
      <translation>Watch</translation>
    </message>
    <message>
      <source>Website</source>
      <translation>ウェブサイト</translation>
    </message>
    <message>
      <source>Websites</source>
      <translation>ウェブサイト</translation>
    </message>
    <message>
      <source>Websites and pages</source>
      <translation>ウェブサイトとページ</translation>
    </message>
    <message>
      <source>WeChat</source>
      <translation>WeChat</translation>
    </message>
    <message>
      <source>Week</source>
      <translation>週</translation>
    </message>
    <message>
      <source>Weibo</source>
      <translation>Weibo</translation>
    </message>
    <message>
      <source>Welcome to Velmora</source>
      <translation>Velmoraへようこそ</translation>
    </message>
    <message>
      <source>What %d days of your days say</source>
      <translation>%d日間の記録からわかること</translation>
    </message>
    <message>
      <source>What %d months of your days say</source>
      <translation>%dか月の記録からわかること</translation>
    </message>
    <message>
      <source>What %d weeks of your days say</source>
      <translation>%d週間の記録からわかること</translation>
    </message>
    <message>
      <source>What 1 day of your days says</source>
      <translation>1日の記録からわかること</translation>
    </message>
    <message>
      <source>WhatsApp</source>
      <translation>WhatsApp</translation>
    </message>
    <message>
      <source>Where the Time Went</source>
      <translation>時間の使いみち</translation>
    </message>
    <message>
      <source>Where your 24 hours go</source>
      <translation>あなたの24時間のゆくえ</translation>
    </message>
    <message>
      <source>Which app and site is in front, and whether you're at the keyboard. Window titles stay on this Mac.</source>
      <translation>最前面のアプリとサイト、操作中かどうかを記録します。ウィンドウタイトルはこのパソコンの外に出ません。</translation>
    </message>
    <message>
      <source>Which site and page each minute in your browser went to. Allow it when macOS asks, once per browser. Private windows are left out.</source>
      <translation>ブラウザでどのサイトとページを見ていたかを記録します。許可するとデスクトップのアクセシビリティサービスがオンになるので、ブラウザを開き直してください。プライベートウィンドウは記録されません。</translation>
    </message>
    <message>
      <source>While paused nothing is recorded. The time shows as no record, not as time away.</source>
      <translation>一時停止中は何も記録されません。その時間は「画面オフ」ではなく「記録なし」になります。</translation>
    </message>
    <message>
      <source>Window titles</source>
      <translation>ウィンドウタイトル</translation>
    </message>
    <message>
      <source>Window titles and web addresses stay on this Mac. Sleep and heart data come from Velmora on your iPhone, and your daily summary goes back to it, straight over your Wi-Fi. We can't see either.</source>
      <translation>ウィンドウタイトルとウェブアドレスは、このパソコンの外に出ません。睡眠と心拍のデータはiPhoneのVelmoraから届き、一日のまとめはiPhoneへ送られます。どちらもWi-Fiで直接やり取りされ、私たちには見えません。</translation>
    </message>
    <message>
      <source>Windows</source>
      <translation>ウィンドウ</translation>
    </message>
    <message>
      <source>with a screen right before sleep</source>
      <translation>寝る直前に画面あり</translation>
    </message>
    <message>
      <source>with a workout</source>
      <translation>ワークアウトあり</translation>
    </message>
    <message>
      <source>with fewer</source>
      <translation>少なめ</translation>
    </message>
    <message>
      <source>with less</source>
      <translation>短め</translation>
    </message>
    <message>
      <source>with lower HRV</source>
      <translation>HRVが低め</translation>
    </message>
    <message>
      <source>with more phone time</source>
      <translation>スマホが長め</translation>
    </message>
    <message>
      <source>with more steps</source>
      <translation>歩数が多め</translation>
    </message>
    <message>
      <source>With these off, Velmora keeps only which app or site, and for how long.</source>
      <translation>オフにすると、どのアプリやサイトをどれだけ使ったかだけを記録します。</translation>
    </message>
    <message>
      <source>without</source>
      <translation>なし</translation>
    </message>
    <message>
      <source>Work and browsing</source>
      <translation>仕事とウェブ</translation>
    </message>
    <message>
      <source>Work tools</source>
      <translation>仕事ツール</translation>
    </message>
    <message>
      <source>X</source>
      <translation>X</translation>
    </message>
    <message>
      <source>Yesterday</source>
      <translation>昨日</translation>
    </message>
    <message>
      <source>Yesterday in one line, each morning</source>
      <translation>毎朝、昨日をひとことで</translation>
    </message>
    <message>
      <source>You can turn these on later in Settings › Sources.</source>
      <translation>あとから「設定 › ソース」でオンにできます。</translation>
    </message>
    <message>
      <source>you fall asleep %@ earlier</source>
      <translation>寝つくのが%@早くなります</translation>
    </message>
    <message>
      <source>you fall asleep %@ later</source>
      <translation>寝つくのが%@遅くなります</translation>
    </message>
    <message>
      <source>you sleep %@ less</source>
      <translation>睡眠が%@短くなります</translation>
    </message>
    <message>
      <source>you sleep %@ more</source>
      <translation>睡眠が%@長くなります</translation>
    </message>
    <message>
      <source>You slept %@ less than usual.</source>
      <translation>睡眠はふだんより%@短めでした。</translation>
    </message>
    <message>
      <source>You slept %@ more than usual.</source>
      <translation>睡眠はふだんより%@長めでした。</translation>
    </message>
    <message>
      <source>you spend %@ less on your iPhone</source>
      <translation>iPhoneの時間が%@減ります</translation>
    </message>
    <message>
      <source>you spend %@ more on your iPhone</source>
      <translation>iPhoneの時間が%@増えます</translation>
    </message>
    <message>
      <source>You were on screens %@ less than usual.</source>
      <translation>画面を見た時間はふだんより%@短めでした。</translation>
    </message>
    <message>
      <source>You were on screens %@ more than usual.</source>
      <translation>画面を見た時間はふだんより%@長めでした。</translation>
    </message>
    <message>
      <source>You're set. Your days since %@ are ready.</source>
      <translation>準備ができました。%@からの記録を見られます。</translation>
    </message>
    <message>
      <source>Your browsers keep their own history. Velmora reads it once, here on this Mac, so past weeks show which sites the time went to.</source>
      <translation>ブラウザに残っている履歴をこのパソコン上で一度だけ読み取り、過去の週もサイト別の時間がわかるようにします。</translation>
    </message>
    <message>
      <source>Your browsing before today</source>
      <translation>これまでの閲覧履歴</translation>
    </message>
    <message>
      <source>Your Data</source>
      <translation>あなたのデータ</translation>
    </message>
    <message>
      <source>Your day starts here. Velmora fills this in as it goes, nothing to log.</source>
      <translation>一日はここから。Velmoraが自動で描いていくので、入力はいりません。</translation>
    </message>
    <message>
      <source>Your earlier records are brought in.</source>
      <translation>以前の記録を取り込みました。</translation>
    </message>
    <message>
      <source>Your first day starts now</source>
      <translation>最初の一日がいま始まります</translation>
    </message>
    <message>
      <source>Your history in Timing</source>
      <translation>Timingの履歴</translation>
    </message>
    <message>
      <source>Your iPhone and the last four weeks</source>
      <translation>iPhoneと直近4週間</translation>
    </message>
    <message>
      <source>Your iPhone's app time shows up here when Velmora can read it. Turn it on in Settings › Sources.</source>
      <translation>Macの使用履歴をこのパソコンに移すと、iPhoneのアプリの使用時間がここに表示されます。デバイスは「設定 › ソース」で選べます。</translation>
    </message>
    <message>
      <source>Your last %d days</source>
      <translation>直近%d日間</translation>
    </message>
    <message>
      <source>Your records and settings stay as they are.</source>
      <translation>記録と設定はそのまま残ります。</translation>
    </message>
    <message>
      <source>Your software sources offer no newer version.</source>
      <translation>お使いのソフトウェアソースに新しいバージョンはありません。</translation>
    </message>
    <message>
      <source>Your types and their hours</source>
      <translation>種類ごとの時間帯</translation>
    </message>
    <message>
      <source>Your usual</source>
      <translation>ふだん</translation>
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
      <translation>© Velmora開発チーム</translation>
    </message>
    <message>
      <source>打不开数据库</source>
      <translation>データベースを開けません。</translation>
    </message>
  </context>
</TS>
