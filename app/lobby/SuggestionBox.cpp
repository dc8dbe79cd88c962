/*
 * Answers a click by putting the evaluation help text in the shared globals and then asking the
 * sign-on proxy for the suggestion page.
 */
#include "app/lobby/SuggestionBox.h"

#include "app/signon/AuthProxy.h"
#include "stage/TrainingGlobals.h"

namespace Area
{

void SuggestionBox::OnSuggestionBoxClicked()
{
    const App::AuthProxy& proxy = App::AuthProxyFactory::GetAuthProxy(GetWorld());
    if (proxy.IsBusy())
        GetLog().Warning("@SuggestionBox, Suggestion page already open.");
    auto& globals = GetWorld().Get<StageFramework::TrainingGlobals>();
    // Set first, so that the text is in place when the page is requested.
    globals.OptionMenuMessage = globals.Label(Kiv::Framework::FwLabel::ExternalEvaluationHelp);
    proxy.OpenSuggestionPage();
}

} // namespace Area
