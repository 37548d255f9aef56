#include "Tessary/phone/directory/MacTwins.h"

#include "core/records/base/Text.h"

const QHash<QString, QString>& macTwin() {
    static const QHash<QString, QString> twins{
        {u"com.apple.AppStore"_s, u"com.apple.AppStore"_s},
        {u"com.apple.Preferences"_s, u"com.apple.systempreferences"_s},
        {u"com.apple.MobileSMS"_s, u"com.apple.MobileSMS"_s},
        {u"com.apple.mobilesafari"_s, u"com.apple.Safari"_s},
        {u"com.apple.mobilephone"_s, u"com.apple.FaceTime"_s},
        {u"com.apple.InCallService"_s, u"com.apple.FaceTime"_s},
        {u"com.apple.Maps"_s, u"com.apple.Maps"_s},
        {u"com.apple.mobilenotes"_s, u"com.apple.Notes"_s},
        {u"com.apple.mobilemail"_s, u"com.apple.mail"_s},
        {u"com.apple.mobileslideshow"_s, u"com.apple.Photos"_s},
        {u"com.apple.mobilecal"_s, u"com.apple.iCal"_s},
        {u"com.apple.camera"_s, u"com.apple.PhotoBooth"_s},
        {u"com.apple.Music"_s, u"com.apple.Music"_s},
        {u"com.apple.podcasts"_s, u"com.apple.podcasts"_s},
        {u"com.apple.news"_s, u"com.apple.news"_s},
        {u"com.apple.iBooks"_s, u"com.apple.iBooksX"_s},
        {u"com.apple.TestFlight"_s, u"com.apple.TestFlight"_s},
        {u"com.apple.Health"_s, u"com.apple.Health"_s},
    };
    return twins;
}
