#include "framework/catalogue/DbMenu.h"

namespace Kiv::Framework
{

std::vector<const ILesson*> DbMenuExtensions::GetLessons(const DbMenuBase& menu)
{
    std::vector<const ILesson*> lessons;
    for (const auto& item : menu.Items.Items)
        if (const auto* topic = dynamic_cast<const DbMenuTopic*>(item.get()))
            for (const ILesson* lesson : GetLessons(*topic))
                lessons.push_back(lesson);
    for (const auto& item : menu.Items.Items)
        if (const auto* lesson = dynamic_cast<const Lesson*>(item.get()))
            lessons.push_back(lesson);
    return lessons;
}

} // namespace Kiv::Framework
