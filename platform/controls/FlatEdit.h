#pragma once
// The flat edit field: a single-line edit in a 1-pixel frame whose inside is light while it
// has the keyboard focus, or while the mouse is over it when no other flat edit has the
// focus; its key-down event runs before the edit acts on a key.

#include "Events.h"
#include "Scaling.h"

#include <QColor>
#include <QLineEdit>

class TFlatEdit : public QLineEdit, public DesignedFont {
    Q_OBJECT
    Q_PROPERTY(QColor ColorFlat READ ColorFlat WRITE setColorFlat)
    Q_PROPERTY(QColor ColorFocused READ ColorFocused WRITE setColorFocused)
    Q_PROPERTY(QColor ColorBorder READ ColorBorder WRITE setColorBorder)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE setParentColor)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)
public:
    explicit TFlatEdit(QWidget* parent = nullptr);

    // Runs under the guard for every key-down the field receives, auto-repeat included,
    // before the field's own handling, which acts on the key unless the handler set Key
    // to 0. Tab and Shift+Tab move the focus instead and reach no handler.
    TKeyEvent OnKeyDown;

    QString Text() const { return text(); }
    void SetText(const QString& value) { setText(value); }
    void SetFocus();

    // The idle colour; with ParentColor on, the parent's colour is used instead.
    QColor ColorFlat() const { return colorFlat_; }
    void setColorFlat(const QColor& color);
    QColor ColorFocused() const { return colorFocused_; }
    void setColorFocused(const QColor& color);
    QColor ColorBorder() const { return colorBorder_; }
    void setColorBorder(const QColor& color);
    bool ParentColor() const { return parentColor_; }
    void setParentColor(bool on);

    // The colour that fills the frame's inside now.
    QColor FillColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void StandardKeyDown(QKeyEvent* event);
    void UpdateFill();

    QColor colorFlat_;
    QColor colorFocused_;
    QColor colorBorder_;
    bool parentColor_ = true;
    bool heldWhenDeactivated_ = false;
};
