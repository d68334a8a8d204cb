/*
 * Checks and decodes what a language module supplies. Size bounds are tested before the XML parser
 * or a picture decoder gets the bytes. Templates are then compared with the built-in ones by the
 * names and classes of their objects, and what does not fit is cut out of the parsed document.
 */
#include "platform/wx/ModuleResources.h"

#include <map>
#include <vector>

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "platform/ModuleBounds.h"
#include "platform/wx/PngImage.h"

namespace platform {

namespace {

// The class of every named object from `root` down, by name; a name that objects of two classes
// carry maps to no class. Objects kept for other platforms and references to objects elsewhere
// count as none.
std::map<wxString, wxString> NamedClasses(const wxXmlNode& root) {
    std::map<wxString, wxString> classes;
    // An explicit stack instead of recursion, so deep nesting uses no call stack in this walk.
    std::vector<const wxXmlNode*> open{&root};
    while (!open.empty()) {
        const wxXmlNode* node = open.back();
        open.pop_back();
        // Skipping the node leaves out its whole subtree, as its children are never pushed.
        if (node->GetType() != wxXML_ELEMENT_NODE || node->HasAttribute("platform")) {
            continue;
        }
        const wxString name = node->GetAttribute("name");
        if (node->GetName() == "object" && !name.empty()) {
            // emplace keeps the first class seen. If "ok" is a wxButton and later a wxTextCtrl,
            // its class becomes empty and stays so.
            const auto [entry, added] = classes.emplace(name, node->GetAttribute("class"));
            if (!added && entry->second != node->GetAttribute("class")) {
                entry->second.clear();
            }
        }
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
            open.push_back(child);
        }
    }
    return classes;
}

// The module may hold more names than the built-in template, but none fewer. A name with two
// classes in the built-in template makes every module template fail, since an empty class never
// matches.
bool FitsBuiltInTemplate(const wxXmlNode& module, const wxXmlNode& builtIn) {
    const std::map<wxString, wxString> own = NamedClasses(module);
    for (const auto& [name, kind] : NamedClasses(builtIn)) {
        const auto found = own.find(name);
        if (found == own.end() || found->second.empty() || found->second != kind) {
            return false;
        }
    }
    return true;
}

const wxXmlNode* TopLevelTemplate(const wxXmlResource& resource, const wxString& name) {
    const wxXmlNode* node = name.empty() ? nullptr : resource.GetResourceNode(name);
    // The parent test refuses an object that the lookup found nested inside another one.
    return node && node->GetParent() && node->GetParent()->GetName() == "resource" ? node : nullptr;
}

// Takes out of a parsed resource every object that may not stand for the built-in one; true when
// one is left.
bool KeepFittingObjects(wxXmlNode& resource, const wxXmlResource& builtIn) {
    bool kept = false;
    for (wxXmlNode* node = resource.GetChildren(); node;) {
        // Read before the node may be deleted below.
        wxXmlNode* next = node->GetNext();
        const wxXmlNode* own = node->GetName() == "object" ? TopLevelTemplate(builtIn, node->GetAttribute("name"))
                                                           : nullptr;
        if (own && FitsBuiltInTemplate(*node, *own)) {
            kept = true;
        } else {
            // RemoveChild only unlinks the node, so it has to be deleted here. Nodes that are no
            // objects go the same way.
            resource.RemoveChild(node);
            delete node;
        }
        node = next;
    }
    return kept;
}

} // namespace

std::vector<std::unique_ptr<wxXmlDocument>> FittingModuleTemplates(std::span<const std::string_view> texts,
                                                                   const wxXmlResource& builtIn) {
    const wxLogNull quiet;  // the parser's complaints about a damaged text
    std::vector<std::unique_ptr<wxXmlDocument>> fitting;
    std::size_t total = 0;
    for (const std::string_view text : texts) {
        // A text within its own bound counts towards the total even when it is then left out. With
        // a total of 100, texts of 60, 50 and 10 bytes leave only the first, as the sum has
        // already reached 110.
        if (!TemplateWithinBounds(text) || (total += text.size()) > kModuleTemplatesMaxBytes) {
            continue;
        }
        wxMemoryInputStream stream(text.data(), text.size());
        auto document = std::make_unique<wxXmlDocument>();
        if (document->Load(stream) && document->GetRoot()->GetName() == "resource" &&
            KeepFittingObjects(*document->GetRoot(), builtIn)) {
            fitting.push_back(std::move(document));
        }
    }
    return fitting;
}

wxBitmapBundle DecodeModulePicture(std::span<const unsigned char> bytes, const wxSize& svgSize) {
    if (bytes.empty() || !PictureWithinBounds(bytes)) {
        return wxBitmapBundle();
    }
    const wxLogNull quiet;  // the decoder's complaints about a damaged picture
    // Whatever is not a PNG is tried as an SVG; svgSize has no effect on a PNG.
    if (!IsPngPicture(bytes)) {
        return wxBitmapBundle::FromSVG(bytes.data(), bytes.size(), svgSize);
    }
    const wxImage image = DecodePng(bytes);
    // The image is tested first, because a wxBitmap needs a valid one.
    return image.IsOk() ? wxBitmapBundle(wxBitmap(image)) : wxBitmapBundle();
}

} // namespace platform
