#pragma once
// A translation made in the test: a QTranslator that knows a few texts by
// their context, installed for as long as it lives. Tests use it to see a
// text arrive translated where a person reads it, without a .qm file.

#include <map>
#include <span>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QTranslator>

namespace vorn::test {

class TableTranslator : public QTranslator {
public:
    struct Entry {
        const char* m_context;
        const char* m_source; // UTF-8, as lupdate collects it
        const char* m_translation;
    };

    explicit TableTranslator(std::span<const Entry> entries) {
        for (const Entry& e : entries)
            m_table[{e.m_context, e.m_source}] = QString::fromUtf8(e.m_translation);
        QCoreApplication::installTranslator(this);
    }
    ~TableTranslator() override { QCoreApplication::removeTranslator(this); }
    TableTranslator(const TableTranslator&) = delete;
    TableTranslator& operator=(const TableTranslator&) = delete;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        if (context == nullptr || source == nullptr)
            return {};
        const auto it = m_table.find({context, source});
        return it == m_table.end() ? QString() : it->second;
    }

private:
    std::map<std::pair<std::string, std::string>, QString> m_table;
};

} // namespace vorn::test
