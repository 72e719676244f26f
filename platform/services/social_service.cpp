/*
 * Answers from scripted replies: initialization on the worker thread, link requests on the main
 * thread.
 */
#include "platform/services/social_service.h"

#include "platform/runtime/engine.h"
#include "platform/services/service_worker.h"

namespace Platform {

void SocialService::Initialize(std::function<void()> onDone) {
    Worker().Answer(Initializations.Next(), [this, onDone = std::move(onDone)](const ServiceResult& result) {
        _initialized = result.IsOk();
        onDone();
    });
}

void SocialService::AnswerLink(const std::string& link, LinkCallback onDone) {
    const Reply reply = LinkRequests.Next();
    if (reply.stalls) return;
    // The bound call holds its own copy of the link, so a later `ClearAppLink` does not change
    // this answer.
    Worker().PostToMain(std::bind_front(std::move(onDone), reply.result.IsOk() ? link : ""), reply.delay);
}

SocialService& Social() {
    return Engine::Instance<SocialService>();
}

}  // namespace Platform
