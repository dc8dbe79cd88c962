#pragma once

#include "dialog/script/Script.h"

namespace Zel::Trainer::Backend
{

/// Lets a guard read as a condition: `&If::PhaseIsLeave`.
using If = IDialogChecks;

void WriteOpeners(Script& script);
void WriteComplaint(Script& script);
void WriteHelp(Script& script);
void WriteNeedsFinding(Script& script);

} // namespace Zel::Trainer::Backend
