// Not compiled: the texts of Qt's standard buttons, for the catalogue of a language
// Qt has no catalogue of its own for (Hindi). scripts/update-translations reads them
// into that catalogue only, under Qt's own context, where Qt looks them up.

const char* const standardButtons[] = {
    //: Standard button
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    //: Standard button
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    //: Standard button: saves every open document
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save All"),
    //: Standard button
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    //: Standard button; & marks the key that presses it
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    //: Standard button: yes to this and every following question; & marks the key that presses it
    QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All"),
    //: Standard button; & marks the key that presses it
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    //: Standard button: no to this and every following question; & marks the key that presses it
    QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All"),
    //: Standard button: stops what was going on
    QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),
    //: Standard button: tries again
    QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"),
    //: Standard button: goes on despite the problem
    QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"),
    //: Standard button
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    //: Standard button
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    //: Standard button: closes without saving the changes
    QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
    //: Standard button
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
    //: Standard button: applies the changes and keeps the dialog open
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    //: Standard button: back to the values before the changes
    QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),
    //: Standard button: back to the values the program came with
    QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults"),
};
