#pragma once

#include "model/tab/FileSearchRequest.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quon {

class SegmentSwitch;

// The Find Files form: the folder to search, the name pattern and its mode,
// the optional content and its mode, and the options. Search stays disabled
// while the form has a problem; the search itself is the tab's job.
class FileSearchSheet final : public QDialog {
    Q_OBJECT

public:
    using OnSearch = std::function<void(const FileSearchQuery& query, const QString& root)>;

    FileSearchSheet(const FileSearchRequest& request, OnSearch onSearch, QWidget* window = nullptr);

    const FileSearchQuery& query() const { return m_query; }
    QString root() const;
    // Why the form cannot search, or none.
    std::optional<QString> problem() const;
    QString namePrompt() const;
    QString contentPrompt() const;

    QLineEdit* rootField() const { return m_root; }
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* contentField() const { return m_content; }
    SegmentSwitch* nameModes() const { return m_nameModes; }
    SegmentSwitch* contentModes() const { return m_contentModes; }
    QCheckBox* contentCase() const { return m_contentCase; }
    QPushButton* searchButton() const { return m_search; }
    QString message() const;

private:
    QWidget* optionsRow(QWidget* picker, QCheckBox* toggle) const;
    void choose();
    void submit();
    void update();

    OnSearch m_onSearch;
    FileSearchQuery m_query;
    QLineEdit* m_root;
    QLineEdit* m_name;
    QLineEdit* m_content;
    SegmentSwitch* m_nameModes;
    SegmentSwitch* m_contentModes;
    QCheckBox* m_nameCase;
    QCheckBox* m_contentCase;
    QCheckBox* m_archives;
    QCheckBox* m_hidden;
    QLabel* m_message;
    QPushButton* m_search;
};

} // namespace quon
