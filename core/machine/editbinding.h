#ifndef TELK_MACHINE_EDITBINDING_H
#define TELK_MACHINE_EDITBINDING_H

#include "core/machine/telkstrc.h"

// Points a machine's editfileptr at a document for as long as the binding
// lives, for the loader and the assembler that read the document through
// it, and clears it again however the scope is left, so that no machine is
// left naming a document that has gone.
class TEditBinding {
public:
    TEditBinding(TTelkStruct& machine, const TDocumentLines& doc) : machine_(machine)
    {
        // The loader and the assembler only read the lines.
        machine_.editfileptr = const_cast<TDocumentLines*>(&doc);
    }
    ~TEditBinding() { machine_.editfileptr = nullptr; }
    TEditBinding(const TEditBinding&) = delete;
    TEditBinding& operator=(const TEditBinding&) = delete;

private:
    TTelkStruct& machine_;
};

#endif
