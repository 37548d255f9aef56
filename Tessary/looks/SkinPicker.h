#pragma once

#include <QWidget>

#include <functional>

class SkinStore;

// The six looks as cards, three to a row. A click chooses the look and then calls `picked`.
class SkinPicker : public QWidget {
    Q_OBJECT

public:
    // `width` is that of one card.
    SkinPicker(SkinStore& skins, int width, const std::function<void()>& picked = {}, QWidget* parent = nullptr);
};
