#include "Tessary/widgets/controls/TextField.h"

#include "Tessary/widgets/content/Shapes.h"
#include "Tessary/widgets/content/Symbol.h"
#include "Tessary/widgets/content/Text.h"
#include "Tessary/widgets/view/ViewHost.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr double fieldHeight = 28;
constexpr double cornerRadius = 7;
constexpr int textInset = 6;
constexpr int symbolWidth = 26;

class LineEdit : public QLineEdit {
public:
    explicit LineEdit(QWidget* parent) : QLineEdit(parent) {
        setFrame(false);
        setFont(TextStyle{}.font());
        setMouseTracking(true);
        connect(this, &QLineEdit::textEdited, this, &LineEdit::report);
        connect(this, &QLineEdit::textChanged, this, &LineEdit::fitMargins);
        connect(this, &QLineEdit::returnPressed, this, [this] { ViewHost::perform(*this, m_options.submit); });
    }

    void configure(const QString& value, TextField::Edited edited, const TextFieldOptions& options) {
        m_edited = std::move(edited);
        m_options = options;
        if (value != text())
            setText(value);
        setPlaceholderText(options.placeholder);
        if (const QString name = options.name.isEmpty() ? options.placeholder : options.name; name != accessibleName())
            setAccessibleName(name);
        fitMargins();

        // The plate is painted here, so that the style has nothing to fill.
        QPalette colors = Scheme::of(*this).palette();
        colors.setColor(QPalette::Base, Qt::transparent);
        colors.setColor(QPalette::PlaceholderText, Color(Color::secondary).opacity(0.85).in(Scheme::of(*this)));
        setPalette(colors);
    }

protected:
    // Reached by Tab or a shortcut, a field selects its text before Qt tells of the focus. A screen reader that hears
    // of the selection first takes the field for the one already in focus, and then says nothing when the focus comes;
    // so the text is selected once the focus has been told.
    void focusInEvent(QFocusEvent* event) override {
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
            QLineEdit::focusInEvent(event);
            return;
        }
        QFocusEvent unselecting(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&unselecting);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus() && !hasSelectedText())
                    selectAll();
            },
            Qt::QueuedConnection);
    }

    void paintEvent(QPaintEvent* event) override {
        paintPlate();
        QLineEdit::paintEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && canClear())
            clearSearch();
        else
            QLineEdit::keyPressEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (canClear() && clearMark().contains(event->position()))
            clearSearch();
        else
            QLineEdit::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        setCursor(canClear() && clearMark().contains(event->position()) ? Qt::ArrowCursor : Qt::IBeamCursor);
        QLineEdit::mouseMoveEvent(event);
    }

private:
    bool canClear() const { return m_options.isSearch && !text().isEmpty(); }

    // The clearing mark takes room only while it shows, so that the prompt has what is left of the field.
    void fitMargins() {
        setTextMargins(m_options.isSearch ? symbolWidth : textInset, 0, canClear() ? symbolWidth : textInset, 0);
    }
    QRectF clearMark() const { return QRect(width() - symbolWidth, 0, symbolWidth, height()); }

    void clearSearch() {
        clear();
        report({});
    }

    void report(const QString& value) {
        ViewHost::perform(*this, [edited = m_edited, value] { edited(value); });
    }

    void paintPlate() {
        const Scheme scheme = Scheme::of(*this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        fillRounded(painter, rect(), cornerRadius, Color(Color::control).opacity(0.55).in(scheme));
        if (hasFocus())
            strokeRounded(painter, rect(), cornerRadius, Color(Color::focusRing).in(scheme), 2);
        else
            strokeRounded(painter, rect(), cornerRadius, Color(Color::primary).opacity(0.16).in(scheme));

        const QColor markColor = Color(Color::secondary).in(scheme);
        if (m_options.isSearch)
            Symbol::paint(painter, QRect(2, 0, symbolWidth, height()), u"magnifyingglass"_s, {.size = 11}, markColor);
        if (canClear())
            Symbol::paint(painter, clearMark(), u"xmark.circle.fill"_s, {.size = 11}, markColor);
    }

    TextField::Edited m_edited;
    TextFieldOptions m_options;
};

} // namespace

TextField::TextField(const QString& text, Edited edited, const TextFieldOptions& options)
    : View(Leaf({.min = 60, .ideal = 180, .max = unlimited}, fieldHeight,
                [=, edited = std::move(edited)](Stage& stage, const QRectF& rect) {
                    stage.widget<LineEdit>(rect).configure(text, edited, options);
                })) {}

SearchField::SearchField(const QString& text, TextField::Edited edited, const QString& prompt)
    : View(TextField(text, std::move(edited), {.placeholder = prompt, .isSearch = true})) {}
