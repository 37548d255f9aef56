#pragma once

#include "Tessary/widgets/view/StageWidget.h"

// A piece of state together with the way to change it.
template <class T>
struct Binding {
    T value;
    std::function<void(const T&)> set;
};

// A part of a screen with a passing state of its own, such as what lies under the pointer. Changing the state
// rebuilds and repaints only this part, so its size must not depend on it. The state starts as `T{}`.
template <class T>
struct Local : View {
    using Content = std::function<View(const Binding<T>&)>;

    explicit Local(const Content& content)
        : View(Wrapped(content({T{}, [](const T&) {}}), [content](Stage& stage, const QRectF& rect) {
              stage.widget<Keeper>(rect).setContent(content);
          })) {}

private:
    class Keeper : public StageWidget {
    public:
        using StageWidget::StageWidget;

        void setContent(const Content& content) {
            m_content = content;
            rebuild();
        }

    private:
        void rebuild() {
            const auto set = [this](const T& value) {
                if (value == m_value)
                    return;
                m_value = value;
                rebuild();
            };
            stage().show(m_content({m_value, set}));
        }

        Content m_content;
        T m_value{};
    };
};
