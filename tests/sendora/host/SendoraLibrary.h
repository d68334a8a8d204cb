/*
 * Opens the transfer library and binds five of its exports to typed pointers as the object is
 * made, so that a test can ask Complete() once and then call them directly.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "DLL/Sendora/SendoraApi.h"
#include "platform/DynamicLibrary.h"

// The transfer library bound by full path from the test program's folder, with its exports.
struct SendoraLibrary {
    SendoraLibrary() {
        std::string error;
        // A failed load is recorded but does not end the test, as a constructor cannot use ASSERT;
        // the pointers then stay null and Complete() is false.
        library = platform::DynamicLibrary::OpenFromProgramFolder("Sendora", &error);
        EXPECT_TRUE(library) << error;
        if (library) {
            library->Bind("ChangeLanguage", changeLanguage);
            library->Bind("ComSetDialog", comSetDialog);
            library->Bind("WriteSendDialog", writeSendDialog);
            library->Bind("WriteSendStxDialog", writeSendStxDialog);
            library->Bind("ManageStxDialog", manageStxDialog);
        }
    }
    bool Complete() const {
        return changeLanguage && comSetDialog && writeSendDialog && writeSendStxDialog && manageStxDialog;
    }

    // Owns the loaded library; the pointers below lead into it and must not be called once this
    // object is gone.
    std::unique_ptr<platform::DynamicLibrary> library;
    std::remove_pointer_t<SendoraChangeLanguageFn>* changeLanguage = nullptr;
    std::remove_pointer_t<SendoraComSetDialogFn>* comSetDialog = nullptr;
    std::remove_pointer_t<SendoraWriteSendDialogFn>* writeSendDialog = nullptr;
    std::remove_pointer_t<SendoraWriteSendDialogFn>* writeSendStxDialog = nullptr;
    std::remove_pointer_t<SendoraManageStxDialogFn>* manageStxDialog = nullptr;
};
