#include "core/records/privacy/SensitiveSites.h"

using Sensitive::Kind;

const QHash<QString, Kind>& SensitiveSites::listed() {
    static const auto table = wordTable<Kind>({
        {Kind::adult, {"pornhub.com",    "xvideos.com",      "xnxx.com",           "xhamster.com",
                       "redtube.com",    "youporn.com",      "tube8.com",          "spankbang.com",
                       "eporner.com",    "beeg.com",         "onlyfans.com",       "fansly.com",
                       "chaturbate.com", "stripchat.com",    "bongacams.com",      "livejasmin.com",
                       "cam4.com",       "camsoda.com",      "myfreecams.com",     "brazzers.com",
                       "bangbros.com",   "realitykings.com", "naughtyamerica.com", "adulttime.com",
                       "manyvids.com",   "clips4sale.com",   "erome.com",          "redgifs.com",
                       "imagefap.com",   "literotica.com",   "fetlife.com",        "adultfriendfinder.com",
                       "tnaflix.com",    "drtuber.com",      "txxx.com",           "hclips.com",
                       "hqporner.com",   "youjizz.com",      "ixxx.com",           "nuvid.com",
                       "playboy.com",    "penthouse.com",    "hustler.com",        "kink.com",
                       "javdb.com",      "javbus.com",       "javlibrary.com",     "missav.com",
                       "jable.tv",       "streamate.com",    "flirt4free.com",     "bellesa.co"}},
        {Kind::dating, {"tinder.com",       "bumble.com",       "hinge.co",
                        "okcupid.com",      "match.com",        "pof.com",
                        "eharmony.com",     "zoosk.com",        "badoo.com",
                        "grindr.com",       "happn.com",        "coffeemeetsbagel.com",
                        "elitesingles.com", "ourtime.com",      "christianmingle.com",
                        "jdate.com",        "meetic.fr",        "parship.de",
                        "elitepartner.de",  "lovoo.com",        "feeld.co",
                        "weareher.com",     "scruff.com",       "tantanapp.com",
                        "jiayuan.com",      "zhenai.com",       "baihe.com",
                        "pairs.lv",         "ashleymadison.com"}},
        {Kind::gambling,
         {"bet365.com",    "draftkings.com",   "fanduel.com",    "betfair.com",    "williamhill.com", "paddypower.com",
          "ladbrokes.com", "coral.co.uk",      "skybet.com",     "betway.com",     "bwin.com",        "unibet.com",
          "888.com",       "888casino.com",    "pokerstars.com", "partypoker.com", "ggpoker.com",     "stake.com",
          "roobet.com",    "bovada.lv",        "betonline.ag",   "betmgm.com",     "betrivers.com",   "pinnacle.com",
          "1xbet.com",     "betano.com",       "betsson.com",    "leovegas.com",   "tipico.de",       "winamax.fr",
          "betclic.fr",    "sportsbet.com.au", "betfred.com",    "sbobet.com"}},
    });
    return table;
}

const std::vector<WordGroup<Kind>>& SensitiveSites::hostWords() {
    static const std::vector<WordGroup<Kind>> groups{
        {Kind::adult,
         {"porn", "xxx", "sex", "hentai", "nsfw", "xvideo", "xhamster", "camgirl", "escort", "fetish", "milf", "nude",
          "erotic"}},
        {Kind::dating, {"dating", "hookup", "singles"}},
        {Kind::gambling,
         {"casino", "poker", "betting", "sportsbook", "slots", "gamble", "gambling", "lottery", "roulette",
          "blackjack"}},
    };
    return groups;
}

const QStringList& SensitiveSites::adultTitleWords() {
    static const QStringList words{"nsfw", "porn", "xxx", "hentai", "onlyfans", "r/gonewild"};
    return words;
}
