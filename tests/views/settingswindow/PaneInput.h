#pragma once

#include "support/CoreApplication.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace quon::test {

// Picks the entry `data` of a pop-up menu as a person does: opens it and clicks the entry.
inline bool choose(QComboBox& combo, const QVariant& data)
{
    const int index = combo.findData(data);
    if (index < 0)
        return false;
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    if (!turnedUntil([list] { return list->isVisible(); }))
        return false;
    const QRect row = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    return turnedUntil([&combo] { return !combo.view()->isVisible(); }) && combo.currentData() == data;
}

// The texts of a pop-up menu's entries, separators as "-".
inline QStringList entries(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i) {
        const bool separator = combo.itemData(i, Qt::AccessibleDescriptionRole).toString() == u"separator";
        texts.append(separator ? QStringLiteral("-") : combo.itemText(i));
    }
    return texts;
}

// A click on a check box's square.
inline void tick(QCheckBox& box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect square = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    QTest::mouseClick(&box, Qt::LeftButton, {}, square.center());
}

// The colour dialog that a colour well opened, once it shows.
inline QColorDialog* openedColourDialog()
{
    QColorDialog* dialog = nullptr;
    turnedUntil([&dialog] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* each = qobject_cast<QColorDialog*>(widget); each && each->isVisible())
                dialog = each;
        return dialog != nullptr;
    });
    return dialog;
}

} // namespace quon::test
