#include "core/records/classification/SiteTag.h"

#include "core/records/text/L.h"

QString label(SiteTag tag) {
    switch (tag) {
    case SiteTag::work: return L("Work tools");
    case SiteTag::ai: return L("AI");
    case SiteTag::mine: return L("My sites");
    case SiteTag::chat: return L("Mail and chat");
    case SiteTag::social: return L("Social");
    case SiteTag::video: return L("Video and music");
    case SiteTag::read: return L("Reading");
    case SiteTag::learn: return L("Learning");
    case SiteTag::search: return L("Search and lookup");
    case SiteTag::shop: return L("Shopping");
    case SiteTag::money: return L("Money");
    case SiteTag::life: return L("Everyday services");
    case SiteTag::play: return L("Games and fun");
    case SiteTag::browser: return L("Browsers");
    case SiteTag::other: break;
    }
    return L("Uncategorized");
}
