/*
 * Connects the Monogram pane and the lettering commands to a small wxFrame, so that GUI tests can
 * drive them and read the outcome from public fields. The font, size and space values that the
 * ribbon would supply come from plain members. Letters passed to InsertLetters go into the
 * document's layout, and an accepted design is recorded in a history that works on the same
 * document. The reply to the letter window is queued, so a test has to let the event loop run
 * before it looks at that window again.
 */
#pragma once
// A top-level frame that stands in for the main frame around the lettering windows: it holds
// the Monogram pane, a Style page's values, the layout with its undo history, and answers the
// lettering road as the main frame does (add with the limits, undo record 101, the answer to the
// letter window afterwards).

#include <filesystem>
#include <string>

#include <wx/frame.h>
#include <wx/sizer.h>

#include "Brodaline/lettering/LetteringAdd.h"
#include "Brodaline/lettering/LetteringCommands.h"
#include "Brodaline/lettering/LetteringFrame.h"
#include "Brodaline/lettering/LetteringMessages.h"
#include "Brodaline/lettering/MonogramPaneHost.h"
#include "Brodaline/lettering/wx/EmbLetter.h"
#include "Brodaline/lettering/wx/MonogramPane.h"
#include "Brodaline/setup/HoopTable.h"
#include "embroidery/EmbCompData.h"
#include "embroidery/EmbCtrl.h"
#include "embroidery/LayoutDocument.h"
#include "embroidery/RecordList.h"
#include "tests/embroidery/LayoutFakes.h"

class LetteringTestDocument : public ILayoutDocument {
public:
    explicit LetteringTestDocument(int hoopCode) : m_hoopCode(hoopCode) { SetHoop(hoopCode); }
    // Keeps the hoop code and the layout's extents in step, so a test changes the hoop here and
    // not through m_hoopCode alone. The code is used directly as an index into hoop_rect_table and
    // must lie inside that table.
    void SetHoop(int code) {
        m_hoopCode = code;
        const hoop_rect_info& h = hoop_rect_table[code];
        m_layout.SetHoopExtents({h.left, h.top, h.right, h.bottom});
    }
    CEmbCtrl& GetLayout() override { return m_layout; }
    int GetHoopCode() const override { return m_hoopCode; }
    bool ChangeHoop(int) override { return false; }
    bool HasUserBackground() const override { return false; }
    void SetModifiedFlag(bool modified) override { m_modified = modified; }
    IEditViewBackground* GetActiveEditView() override { return &m_view; }
    IHoopGallery* GetHoopGallery() override { return nullptr; }

    CEmbCtrl m_layout;
    FakeEditView m_view;
    int m_hoopCode;
    bool m_modified = false;
};

class LetteringTestFrame : public wxFrame,
                           public ILetteringFrame,
                           public IMonogramPaneHost,
                           public ILetteringRibbon {
public:
    // The folder is captured by value, so the source keeps working after the caller's path object
    // is gone.
    explicit LetteringTestFrame(const std::filesystem::path& dataFolder)
        : wxFrame(nullptr, wxID_ANY, "Lettering", wxPoint(40, 40), wxSize(520, 180)),
          m_dataFolder([dataFolder](std::filesystem::path& folder) {
              folder = dataFolder;
              return true;
          }) {
        m_pane = new CMonogramPane(this, this, this, m_dataFolder);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_pane, 1, wxEXPAND);
        SetSizer(sizer);
        // The pane and the commands need each other. The commands take the pane by reference, so
        // the pane is built first and gets its pointer to them afterwards.
        m_commands = std::make_unique<CLetteringCommands>(*this, *m_pane, false);
        m_pane->SetCommands(m_commands.get());
        // Pushed while the layout is still empty, ahead of the record that an accepted insert
        // adds.
        m_history.Push(UNDO_INITIAL);
    }

    // WM_INSERT_LETTERS
    bool InsertLetters(std::unique_ptr<CEmbCompData> node, int source) override {
        // Ownership of the node passes to the add call, so from here on only the result may be
        // consulted.
        const tagLetteringAddResult result = AddLetteringToLayout(m_document.m_layout, std::move(node), 200000);
        if (result.added) {
            m_document.SetModifiedFlag(true);
            m_history.Push(UNDO_ADD);
        } else {
            ShowLetteringNumberMessage(result.messageId, result.messageNumber);
        }
        // WM_CLEAR_LETTERS arrives after the sender has returned.
        const int answer = result.added ? LETTERS_ADDED : LETTERS_REFUSED;
        // The lambda runs later from the event loop, when the locals of this call no longer exist,
        // so answer and source are copied into it.
        CallAfter([this, answer, source] { m_pane->GetLetterWindow()->ClearLetters(answer, source); });
        ++m_inserts;
        return result.added;
    }
    bool GetActiveHoopCode(int& code) const override {
        code = m_document.m_hoopCode;
        return true;
    }

    void ShowMonogramPane() override { m_pane->Show(); }
    void ShowStyleContext(bool show) override { m_styleShown = show; }

    int GetFontGalleryItem() const override { return m_galleryItem; }
    void SelectFontGalleryItem(int item) override { m_galleryItem = item; }
    std::u16string GetSizeText() const override { return m_sizeText; }
    // Index 0 gives S and 2 gives L; 1 and every other index give M.
    void SelectSize(int index) override { m_sizeText = index == 0 ? u"S" : index == 2 ? u"L" : u"M"; }
    int GetSpaceSize() const override { return m_space; }
    void SetSpaceSizeText(std::u16string_view text) override { m_spaceText = text; }

    // The ribbon's Font gallery and Size combo as a user would choose them.
    void ChooseFont(int item) {
        // The item is stored before the command runs, so that GetFontGalleryItem already returns
        // the new choice when the command asks for it.
        m_galleryItem = item;
        m_commands->OnFont();
    }
    void ChooseSize(std::u16string size) {
        m_sizeText = std::move(size);
        m_commands->OnSize();
    }

    CEmbLetter* Letter() { return m_pane->GetLetterWindow(); }

    DataFolderSource m_dataFolder;
    // A child window of the frame, which wxWidgets deletes together with it; hence the plain
    // pointer.
    CMonogramPane* m_pane = nullptr;
    std::unique_ptr<CLetteringCommands> m_commands;
    LetteringTestDocument m_document{28};
    // Takes the address of m_document and is therefore declared after it: it is constructed later
    // and destroyed earlier.
    CRecordList m_history{&m_document, 101};
    int m_galleryItem = 0;
    std::u16string m_sizeText = u"M";
    int m_space = 9;
    std::u16string m_spaceText;
    bool m_styleShown = false;
    int m_inserts = 0;
};
