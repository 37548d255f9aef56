#pragma once

#include "core/analysis/figure/FigureSet.h"
#include "core/looks/Skin.h"

#include <QObject>

class QSettings;

// Keeps the look that the person chose. Main thread only.
class SkinStore : public QObject {
    Q_OBJECT

public:
    // Overrides the choice wherever a look is shown. Only self-tests set it.
    static inline std::optional<Skin> forced;

    explicit SkinStore(QSettings& settings, QObject* parent = nullptr);
    static SkinStore& shared();

    Skin chosen() const { return m_chosen; }
    // The look to draw in.
    Skin shown() const { return forced.value_or(m_chosen); }
    void pick(Skin skin);

    // The day that the main window shows, for the picker's thumbnails.
    const std::optional<FigureSet>& figure() const { return m_figure; }
    void setFigure(FigureSet figure);

    // Gives every window the icon of the shown look.
    void applyIcon() const;

signals:
    // A look was picked, even if it is the one already shown.
    void changed();
    void figureChanged();

private:
    QSettings& m_settings;
    Skin m_chosen;
    std::optional<FigureSet> m_figure;
};
