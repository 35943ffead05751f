/*
 * Shows one command's keys as a row of caps and passes each click on to the KeyboardEditing it was
 * given. The row stores no key or recording state: refresh() reads the note, the changes, the
 * recording and the strokes from there and builds the caps anew. The constructor lays out the
 * parts that stay, connects the buttons and ends with the first refresh(). It connects to no
 * signal of the model, so a later change shows only once refresh() is called.
 */
#include "views/settingswindow/KeyboardRow.h"

#include "model/keys/Keymap.h"
#include "model/settingswindow/KeyboardEditing.h"
#include "model/settingswindow/KeyboardSections.h"
#include "views/settingswindow/KeyCap.h"
#include "widgets/SymbolButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quon {

namespace {

// The orange of the notes, readable on the light and the dark background.
const QColor noteColour(0xE0, 0x80, 0x10);

SymbolButton* squareButton(Symbol symbol, const QString& help)
{
    auto* button = new SymbolButton(symbol, QSize(22, 22), 12);
    button->setToolTip(help);
    return button;
}

} // namespace

// Both the editing and the action are kept by reference, so they must outlive the row.
KeyboardRow::KeyboardRow(KeyboardEditing& editing, const KeyAction& action, QWidget* parent)
    : QWidget(parent), m_editing(editing), m_action(action), m_note(new QLabel), m_keys(new QHBoxLayout),
      //: Tooltip of the button that adds a key to a command in the keyboard settings
      m_add(squareButton(Symbol::plus, tr("Add a key"))),
      //: Tooltip of the button that gives a command its default keys again
      m_restore(squareButton(Symbol::arrowCounterclockwise, tr("Restore the default keys")))
{
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new QLabel(action.title()));
    m_note->setWordWrap(true);
    QFont caption = m_note->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    m_note->setFont(caption);
    QPalette orange = m_note->palette();
    orange.setColor(QPalette::WindowText, noteColour);
    m_note->setPalette(orange);
    texts->addWidget(m_note);

    QSizePolicy keepsPlace = m_restore->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    m_restore->setSizePolicy(keepsPlace);
    // std::nullopt says that no present key is replaced, so the pill goes behind the last cap.
    connect(m_add, &QAbstractButton::clicked, this, [this] { m_editing.startRecording(m_action.id, std::nullopt); });
    connect(m_restore, &QAbstractButton::clicked, this, [this] { m_editing.reset(m_action.id); });

    m_keys->setSpacing(6);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(6);
    row->addLayout(texts, 1);
    row->addSpacing(12);
    row->addLayout(m_keys);
    row->addWidget(m_add, 0, Qt::AlignTop);
    row->addWidget(m_restore, 0, Qt::AlignTop);
    // This comes after the layouts are in place: refresh() makes widgets visible, and one without
    // a parent would open as a window of its own.
    refresh();
}

QAbstractButton& KeyboardRow::add() const
{
    return *m_add;
}

QAbstractButton& KeyboardRow::restore() const
{
    return *m_restore;
}

void KeyboardRow::refresh()
{
    const QString note = m_editing.note(m_action.id);
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    const bool changed = m_editing.keymap().changes().contains(m_action.id);
    m_restore->setVisible(changed);
    m_restore->setEnabled(changed);

    // A click on a cap may be what brought us here: the old ones go once it has returned.
    for (KeyCap* cap : std::as_const(m_caps)) {
        // deleteLater() waits for the event loop, so without hide() the old caps would stay in the
        // row beside the new ones until then.
        cap->hide();
        cap->deleteLater();
    }
    m_caps.clear();
    if (m_pill) {
        m_pill->hide();
        m_pill->deleteLater();
        // The test for adding further down relies on this: a pill left over from the last refresh
        // would count as already placed.
        m_pill = nullptr;
    }
    const std::optional<KeyboardEditing::Recording>& recording = m_editing.recording();
    const bool recordingHere = recording && recording->action == m_action.id;
    auto addPill = [this] {
        m_pill = new WaitingPill;
        connect(m_pill, &QAbstractButton::clicked, &m_editing, &KeyboardEditing::stopRecording);
        m_keys->addWidget(m_pill, 0, Qt::AlignTop);
    };
    for (const KeyStroke& stroke : m_editing.keymap().strokes(m_action.id)) {
        // The pill takes the place of the key being replaced. With keys A and B and a recording
        // that replaces B, the row reads cap A, pill, and the add button stays visible.
        if (recordingHere && recording->replacing == stroke) {
            addPill();
            continue;
        }
        auto* cap = new KeyCap(KeyboardSections::capText(stroke));
        // The stroke is captured by value, since the loop's reference ends with the list while the
        // cap can be clicked much later.
        connect(&cap->key(), &QAbstractButton::clicked, this,
            [this, stroke] { m_editing.startRecording(m_action.id, stroke); });
        connect(&cap->remove(), &QAbstractButton::clicked, this,
            [this, stroke] { m_editing.removeKey(stroke, m_action.id); });
        m_keys->addWidget(cap, 0, Qt::AlignTop);
        m_caps.append(cap);
    }
    // No pill yet means that the recording adds a key, or that the key to replace is no longer
    // among the strokes. Either way the pill goes to the end and stands in for the add button.
    const bool adding = recordingHere && !m_pill;
    if (adding)
        addPill();
    m_add->setVisible(!adding);
}

} // namespace quon
