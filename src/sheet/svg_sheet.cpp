#include "sheet/svg_sheet.h"

#include <pugixml.hpp>

#include <cstdio>
#include <sstream>

namespace celvo {

namespace {

// Millimetres to a thousandth, without trailing zeros: short files that diff well.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string Color(COLORREF color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(color & 0xFF),
                  unsigned((color >> 8) & 0xFF), unsigned((color >> 16) & 0xFF));
    return text;
}

void Set(pugi::xml_node node, const char* name, const std::string& value) {
    node.append_attribute(name).set_value(value.c_str());
}

void AddRect(pugi::xml_node parent, double x, double y, double width, double height,
             COLORREF fill) {
    pugi::xml_node rect = parent.append_child("rect");
    Set(rect, "x", Number(x));
    Set(rect, "y", Number(y));
    Set(rect, "width", Number(width));
    Set(rect, "height", Number(height));
    Set(rect, "fill", Color(fill));
}

const char* TextClass(SheetTextKind kind) {
    switch (kind) {
    case SheetTextKind::Title:
        return "title";
    case SheetTextKind::Author:
        return "author";
    case SheetTextKind::Copyright:
        return "copyright";
    case SheetTextKind::Clue:
        break;
    }
    return "clue";
}

void AddPage(pugi::xml_node svg, const SheetPage& page, int number, double offset) {
    pugi::xml_node group = svg.append_child("g");
    Set(group, "id", "page-" + std::to_string(number));
    if (offset != 0)
        Set(group, "transform", "translate(0 " + Number(offset) + ")");
    AddRect(group, 0, 0, page.width, page.height, MakeRgb(255, 255, 255));

    pugi::xml_node boxes = group.append_child("g");
    Set(boxes, "class", "boxes");
    for (const SheetBox& box : page.boxes)
        AddRect(boxes, box.x, box.y, box.size, box.size, box.fill);

    pugi::xml_node lines = group.append_child("g");
    Set(lines, "class", "lines");
    Set(lines, "stroke", "#000000");
    Set(lines, "stroke-linecap", "square");
    for (const SheetLine& l : page.lines) {
        pugi::xml_node line = lines.append_child("line");
        Set(line, "x1", Number(l.x1));
        Set(line, "y1", Number(l.y1));
        Set(line, "x2", Number(l.x2));
        Set(line, "y2", Number(l.y2));
        Set(line, "stroke-width", Number(l.width));
    }

    pugi::xml_node texts = group.append_child("g");
    Set(texts, "class", "texts");
    Set(texts, "font-family", "DejaVu Sans, Arial, sans-serif");
    Set(texts, "text-anchor", "middle");
    for (const SheetText& t : page.texts) {
        pugi::xml_node text = texts.append_child("text");
        Set(text, "class", TextClass(t.kind));
        Set(text, "x", Number(t.x));
        Set(text, "y", Number(t.y));
        Set(text, "font-size", Number(t.size));
        if (t.kind == SheetTextKind::Title)
            Set(text, "font-weight", "bold");
        Set(text, "fill", Color(t.color));
        text.append_child(pugi::node_pcdata).set_value(t.text.c_str());
    }
}

} // namespace

std::string SheetToSvg(const std::vector<SheetPage>& pages, const std::string& title) {
    double width = 0, height = 0;
    for (const SheetPage& page : pages) {
        width = std::max(width, page.width);
        height += page.height;
    }
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    pugi::xml_node svg = document.append_child("svg");
    Set(svg, "xmlns", "http://www.w3.org/2000/svg");
    Set(svg, "width", Number(width) + "mm");
    Set(svg, "height", Number(height) + "mm");
    Set(svg, "viewBox", "0 0 " + Number(width) + " " + Number(height));
    if (!title.empty())
        svg.append_child("title").append_child(pugi::node_pcdata).set_value(title.c_str());
    double offset = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        AddPage(svg, pages[i], int(i + 1), offset);
        offset += pages[i].height;
    }
    std::ostringstream out;
    document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

} // namespace celvo
