#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <wx/ribbon/bar.h>

#include "Brodaline/app/CommandTable.h"
#include "Brodaline/app/wx/RibbonGalleryPopup.h"

class CBrodalineAppBase;
class COrdSpinArrows;
class wxComboBox;
class wxRibbonArtProvider;
class wxRibbonButtonBar;
class wxRibbonGallery;
class wxRibbonPage;
class wxStaticText;
class wxTextCtrl;

// The main frame's ribbon: the pages File, Home, Select, Edit, View and the lettering page
// Style, built from the command table; the hoop gallery with each hoop's name and size drawn
// into its picture, the Convert STX File and Font galleries, the edit boxes and the Size combo.
// The Select page is the design-select screen's set (context 1); the Style page belongs to the
// Monogram pane (context ID_CONTEXT_MONOGRAM) and is shown with it.
class CCustomRibbonBar : public wxRibbonBar {
public:
    CCustomRibbonBar(wxWindow* parent, CBrodalineAppBase& app);

    // Builds every page, panel and control from the command table, the three galleries and the
    // edit boxes' first values, hides the Select page and realizes the bar.
    void Initialize();

    // A new look: the art, and every size measured with it again. The fields' labels take the
    // art's label colours, as the buttons' labels do.
    void ApplyArt(wxRibbonArtProvider* art);
    // The art the toolkit draws with (the looks' fallback): its colours, the labels in the
    // desktop's button text, and the labels of disabled commands greyed as the desktop greys
    // text, as every look greys them.
    static wxRibbonArtProvider* ToolkitArt();

    // 0 restores the normal pages; another key hides them and shows the pages of that context
    // beside the File page, which stays on every screen.
    void ShowContextCategories(int key);
    bool ShowsNormalCategories() const { return m_contextKey == 0; }
    // The Style page is shown while the Monogram pane is (made the active page when shown, unless
    // `activate` is false).
    void ShowMonogramContext(bool show, bool activate = true);
    // On the edit screen the wheel turns the pages only while the rule says the window with the
    // keyboard lets it (the frame names the edit view, the Design List and the letter window).
    void SetWheelRule(std::function<bool()> keyboardTakesWheel) { m_keyboardTakesWheel = std::move(keyboardTakesWheel); }

    // Runs a command clicked on one of the ribbon's controls (a button bar or a gallery). The
    // control's tooltip is taken down first, so that it does not stay over the dialog or menu the
    // command opens; afterwards the control is told where the pointer is, as it may have left the
    // control while the dialog or menu held it.
    void RunFromControl(wxWindow* control, const std::function<void()>& run);

    // The update handlers' result for one command's control.
    void ApplyCommandState(const CommandInfo& command, const CommandState& state);
    bool HasControl(int commandId) const;
    // The command of a gallery, edit box or combo by its window id (0 for none).
    int CommandOfWindow(int windowId) const;

    // The galleries: the chosen item (-1 none).
    void SelectHoopItem(int index);
    int GetHoopSelection() const;
    int GetShapeSelection() const;
    void ClearShapeSelection();
    int GetFontSelection() const;
    void SelectFontItem(int index);

    wxTextCtrl* GetEditBox(int commandId) const;
    // The spin arrows beside a number box (null for a command without).
    COrdSpinArrows* GetSpinArrows(int commandId) const;
    // The button bar that holds a command's button (null for a command without a button).
    wxRibbonButtonBar* GetButtonBar(int commandId) const;
    wxComboBox* GetSizeCombo() const { return m_sizeCombo; }
    wxRibbonPage* GetRibbonPage(RibbonPage page) const;
    // Where the page's tab is drawn (empty while the page is not shown).
    wxRect GetTabRect(RibbonPage page) const;
    wxRibbonGallery* GetHoopGallery() const { return m_hoopGallery; }
    wxRibbonGallery* GetShapeGallery() const { return m_shapeGallery; }
    wxRibbonGallery* GetFontGallery() const { return m_fontGallery; }
    // The expand list of a gallery while it is open (null otherwise).
    CRibbonGalleryPopup* GetExpandList() const { return m_expandList; }

    // The items the command table lists under a Menu or Hybrid button, in table order.
    static std::vector<const CommandInfo*> MenuItemsOf(int parentId);

    // As high as the tallest page, whichever pages are shown: a screen's pages never squeeze
    // the galleries of another.
    wxSize GetMinSize() const override;
    // The bar itself never takes the keyboard: a click on a page tab leaves it where it was.
    bool AcceptsFocus() const override { return false; }
    void SetFocus() override {}

private:
    struct PanelParts;
    void BuildPage(RibbonPage page, std::uint32_t labelId);
    void BuildPanel(wxRibbonPage* page, std::uint32_t panelId, const std::vector<const CommandInfo*>& commands);
    void AddControl(PanelParts& parts, const CommandInfo& command);
    void AddNumberBox(PanelParts& parts, int commandId);
    void BuildHoopGallery(wxWindow* panel);
    void BuildShapeGallery(wxWindow* panel);
    void BuildFontGallery(wxWindow* panel);
    void AddExpandList(wxRibbonGallery* gallery, CRibbonGalleryPopup::Content content);
    void ShowExpandList(wxRibbonGallery* gallery);
    void ClickGalleryItem(wxRibbonGallery* gallery, int index);
    void SetEditBoxValues();
    void SizeGalleries();
    void SetPageShown(wxRibbonPage* page, bool show);
    void ColourFieldLabel(int commandId);
    static void FollowPointer(wxWindow* control);
    void Remember(int commandId, wxWindow* window);
    void TakeWheelFrom(wxWindow* window);
    void OnMouseWheel(wxMouseEvent& event);
    void TurnPages(int steps);

    CBrodalineAppBase& m_app;
    std::map<RibbonPage, wxRibbonPage*> m_pages;
    std::map<int, wxRibbonButtonBar*> m_buttonBars;   // command id -> the bar holding its button
    std::map<int, wxWindow*> m_windows;               // galleries, edit boxes, combo by command id
    std::map<int, COrdSpinArrows*> m_spinArrows;      // beside the number boxes, by command id
    std::map<int, wxStaticText*> m_fieldLabels;       // the labels beside the edit boxes and combo
    std::map<int, int> m_commandOfWindow;             // their window ids -> command ids
    wxRibbonGallery* m_hoopGallery = nullptr;
    wxRibbonGallery* m_shapeGallery = nullptr;
    wxRibbonGallery* m_fontGallery = nullptr;
    wxComboBox* m_sizeCombo = nullptr;
    std::map<wxRibbonGallery*, wxSize> m_itemSizes;
    std::map<wxRibbonGallery*, CRibbonGalleryPopup::Content> m_expandLists;
    CRibbonGalleryPopup* m_expandList = nullptr;

    int m_contextKey = 0;
    wxRibbonPage* m_restorePage = nullptr;
    std::vector<wxRibbonPage*> m_hiddenForContext;
    std::vector<wxRibbonPage*> m_shownContext;
    bool m_monogramContextShown = false;
    std::function<bool()> m_keyboardTakesWheel;
    int m_wheelRotation = 0;  // what the wheel turned short of a whole notch
};

// The label of a command as the ribbon shows it: its string without the "&" mnemonics.
wxString CommandLabel(std::uint32_t textId);
