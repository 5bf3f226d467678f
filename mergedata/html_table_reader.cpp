#include "html_table_reader.h"

#include "foreign_text_file.h"

#include <QRegularExpression>

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr int textSize = 255;

bool isElement(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// The text under `node` in lines: a <br> ends a line, as a line break in a
// cell of the other foreign files does.
void collectLines(const xmlNode* node, QStringList& lines)
{
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (isElement(child, "br"))
            lines.append(QString());
        else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            lines.last() += QString::fromUtf8(reinterpret_cast<const char*>(child->content));
        else if (child->type == XML_ELEMENT_NODE)
            collectLines(child, lines);
    }
}

// The text of a cell or caption as a browser shows it: the white space of
// each line closed up, and a <br> at the very end starting no line.
QString textOf(const xmlNode* node)
{
    QStringList lines{QString()};
    collectLines(node, lines);
    for (QString& line : lines)
        line = line.simplified();
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(u'\n');
}

// The rows of a table, nested tables left to themselves.
void collectRows(xmlNode* node, std::vector<QStringList>& rows, QString& caption)
{
    for (xmlNode* child = node->children; child; child = child->next) {
        if (isElement(child, "table"))
            continue;
        if (isElement(child, "caption") && caption.isEmpty()) {
            caption = textOf(child);
        } else if (isElement(child, "tr")) {
            QStringList cells;
            for (xmlNode* cell = child->children; cell; cell = cell->next) {
                if (isElement(cell, "td") || isElement(cell, "th"))
                    cells.append(textOf(cell));
            }
            rows.push_back(cells);
        } else {
            collectRows(child, rows, caption);
        }
    }
}

void collectTables(xmlNode* node, NamedConversionTables& tables)
{
    for (xmlNode* child = node; child; child = child->next) {
        if (isElement(child, "table")) {
            std::vector<QStringList> rows;
            QString caption;
            collectRows(child, rows, caption);
            ConversionTable table;
            if (!rows.empty()) {
                for (const QString& name : rows.front())
                    table.Columns.push_back({name, DataFieldType::String, textSize});
                for (std::size_t r = 1; r < rows.size(); ++r) {
                    QVariantList row;
                    for (std::size_t c = 0; c < table.Columns.size(); ++c)
                        row.append(int(c) < rows[r].size() ? QVariant(rows[r][int(c)]) : QVariant());
                    table.Rows.push_back(row);
                }
            }
            const QString name =
                caption.isEmpty() ? QStringLiteral("Table%1").arg(tables.size() + 1) : caption;
            tables.emplace_back(name, std::move(table));
        }
        if (child->children)
            collectTables(child->children, tables);
    }
}

// The charset the page names for itself in a <meta>, empty for none.
QString declaredCharset(const QByteArray& bytes)
{
    static const QRegularExpression declared(QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9._:-]+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    return declared.match(QString::fromLatin1(bytes.left(4096))).captured(1);
}

// The page as UTF-8: decoded in the charset it names, else by the
// foreign-text rule; nothing for a charset unknown here, which the parser
// is then left to follow.
std::optional<QByteArray> pageAsUtf8(const QByteArray& bytes)
{
    const QString charset = declaredCharset(bytes);
    const std::optional<QString> text =
        charset.isEmpty() ? std::optional(DecodeForeignTextFile(bytes)) : DecodeDeclaredTextFile(bytes, charset);
    return text ? std::optional(text->toUtf8()) : std::nullopt;
}

}  // namespace

NamedConversionTables ReadHtmlTables(const QByteArray& bytes)
{
    const std::optional<QByteArray> utf8 = pageAsUtf8(bytes);
    const QByteArray& text = utf8 ? *utf8 : bytes;
    // Decoded here, the page's own charset is no longer what its bytes are.
    const int options = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_RECOVER |
                        HTML_PARSE_NOBLANKS | (utf8 ? HTML_PARSE_IGNORE_ENC : 0);
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        htmlReadMemory(text.constData(), int(text.size()), nullptr, utf8 ? "UTF-8" : nullptr, options),
        xmlFreeDoc);
    if (!document || !xmlDocGetRootElement(document.get()))
        throw ConversionSourceError(QStringLiteral("HTML 문서가 아닙니다."));
    NamedConversionTables tables;
    collectTables(xmlDocGetRootElement(document.get()), tables);
    // A page none of whose tables a data file can take is refused before
    // any question, as a text file is; such a table beside others is
    // refused when the user picks it.
    const auto tooWide = [](const auto& table) {
        return table.second.Columns.size() > std::size_t(kMostImportedColumns);
    };
    if (!tables.empty() && std::all_of(tables.begin(), tables.end(), tooWide))
        CheckColumnCount(tables.front().second);
    return tables;
}

std::unique_ptr<ConversionSource> OpenHtmlSource(const QString& fileName)
{
    return WholeFileConversionSource(fileName, ReadHtmlTables);
}
