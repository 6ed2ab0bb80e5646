#ifndef TELK_API_SESSIONPARTS_H
#define TELK_API_SESSIONPARTS_H

#include <memory>
#include <string>

#include "core/api/telk.h"
#include "core/assembler/telkasm.h"
#include "core/machine/numbersource.h"
#include "core/machine/telkstrc.h"
#include "core/run/boundedrun.h"
#include "core/util/mylistln.h"
#include "core/util/textlines.h"

// What the run and debug sessions share: the program read once, loaded
// anew for each run, with its data set in memory.
struct TSessionProgram {
    std::unique_ptr<TTelkStruct> machine;
    std::unique_ptr<TAsmStruct> assembler; // the last assembly's; none for machine code
    std::unique_ptr<TTextLines> doc;
    TList<char*> lines;
    telk::DocumentKind kind = telk::DocumentKind::MachineCode;
    std::string data;
    std::string dataPath;
    bool useDataSet = false;

    TSessionProgram();
    ~TSessionProgram();

    // Reads text: the start word of options, and the assembly of an assembly
    // document. False with error (a bad start word) or with the assembly's
    // errors in assembly.
    bool Prepare(const std::string& text, telk::DocumentKind kind, const telk::RunOptions& options,
                 std::string& error, telk::AssemblyResult& assembly);
    // Opens the data set at its first line, then loads the program (the
    // report in mesg). False, with the "Can't Open Data File" text in mesg
    // and nothing loaded, when the data set file cannot be opened.
    bool LoadAndOpen();
};

// A read's number: the answer given, once, as the Input dialog takes it;
// none is a cancelled read.
class TAnswerSource : public TNumberSource {
public:
    TAnswerSource() = default;
    explicit TAnswerSource(std::string answer) : answer_(std::move(answer)), given_(true) {}
    bool AskNumber(TTelkStruct& machine) override;

private:
    std::string answer_;
    bool given_ = false;
};

namespace telk::detail {

TRunLimits LimitsOf(const RunOptions& options);
// True when the Input dialog's OK would take text.
bool AcceptableAnswer(const std::string& text);

} // namespace telk::detail

#endif
