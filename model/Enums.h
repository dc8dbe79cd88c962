#pragma once

#include "base/NamedEnum.h"

// Values and names are both stored: in scenes, progress records, usage logs and the keys of dialog lines.
// `Base::NameOf`, `Base::EnumNamed` and `Base::ValuesOf` work on all of these.

namespace Zel::Trainer::Backend
{

/// A competence that a lesson judges.
KESTROW_NAMED_ENUM(Objective, ActSerious, Address, Approach, Contact, OfferHelp, HelpDependentGuest, IdentifyNeeds,
                   OfferAssistance, HavePersonalConversation, ShowInterest, Summarise, TaskExecution, StartSubtle,
                   TreatComplaint)

/// One thing that the trainee is scored on. Each rule counts toward one objective.
KESTROW_NAMED_ENUM(ScoreRule, DoNotRepeat, DoNotScareOff, AddressAllGuests, AddressAppropriate, GoodbyeInTime,
                   GoodbyeOnce, GoodbyeWhenOpportunity, GreetInTime, GreetOnce, GreetFromCorrectDistance,
                   SpeakFromCorrectAngle, SpeakFromCorrectDistance, LookAtGuestAtContact, SpeakToGuestAtEyeContact,
                   StartPersonal, StartPersonalAppropriate, StartPersonalInTime, StartPersonalOnce, OfferHelpInTime,
                   OfferHelpNotTooSoon, OfferHelpOnce, OfferHelpOpen, AskOpenQuestion, AskQuestion,
                   OfferAssistanceCough, OfferAssistanceInTime, OfferAssistanceObject, OfferAssistanceWound,
                   AccompanyGuest, AnswerNeeds, OfferHelp, ReactOnPersonal, StartSubtle, StartSubtleOnce, Summarise,
                   ExecuteTask, ExecuteTaskWhenTime, ClarifyComplaint, ShowEmpathy, SolveComplaint)

/// A product of the shop. The value 0 names none.
KESTROW_NAMED_ENUM(Target, Antiinsectenspray = 1, Batterijoplader, Bergschoenen, Reisbidon, Grotebijl, Brander,
                   Ehbokitauto, Fleecevest, Gpsnotouchscreen, Hardloopschoenen, Hoofdlamp, Jas, Karabine, Klimgordel,
                   Klimtouw, Viskoelbox, Survivalmes, Kamppan, Treinrugtas, Schaatsen, Schoenen, Skeelers, Skibril,
                   Skies, Skihelm, Skistokken, Trekkingslaapzak, Snowboard, Sokken, Sportbroek, Festivaltrui,
                   Shirtmetprint, Verrekijker, Wandelschoenen, Zaag, Zaklamp, Zakmes, Zonnebril1, Zwemkleding,
                   Wandelbroek, Campinglamp, Trainingsbroek, Multijas, Wandeljas, Waterbidon, Zonnebril2,
                   Vikingschoenen, Kunstrugtas, Thuisslaapzak, Gelejas)

/// The department that a product belongs to.
KESTROW_NAMED_ENUM(Category, Brillen, Broeken, Camping, Electronica, Jassen, Kleding, Klimmen, Schoenen, Sport, Tassen,
                   Tools, Verrekijker, Wintersport)

/// What a dialog line does. The `Count...` tags are counted per guest, to notice repetition.
KESTROW_NAMED_ENUM(Tag, Accompany, Address, AnswerNeeds, Appropriate, ClarifyComplaint, ClosedQuestion,
                   CountAppropriate, CountGoodbye, CountGreeting, CountInappropriate, CountNameSearchBehavior,
                   CountNameTargetSpecific, CountOfferAssistance, CountOfferHelpClosed, CountOfferHelpOpen,
                   CountOfferHelpTooSoon, CountStartSubtle, CountSummarise, Empathy, Goodbye, Greeting, Inappropriate,
                   Interest, MentionNeeds, Needs, NeedsClosed, NeedsOpen, OfferAssistance, OfferHelp,
                   OfferHelpByAssistance, OpenQuestion, Personal, SolveComplaint, StartSubtle, Summarise,
                   TargetSpecific)

/// Why a guest comes: needing help, able to find the product alone, or to complain.
KESTROW_NAMED_ENUM(Motive, Dependent, Independent, Complain)

/// A trait that the trainee can notice: a cough, a wound, or something the guest carries.
KESTROW_NAMED_ENUM(Characteristic, Bags, Cough, Umbrella, Books, Sodacan, Flowers, Friesbox, Helmet, Longboard,
                   Pizzabox, Wound)

/// What a guest's face shows during a line.
KESTROW_NAMED_ENUM(Emotion, Happy, Disappointed, Annoyed, SurprisedPositive, SurprisedNegative, Thankful)

/// What a guest's body does during a line.
KESTROW_NAMED_ENUM(Gesture, Headshake, Nod, Startled, Confused, Cough, Upset, Dismissal, Complaint)

/// How far a guest's visit has come.
KESTROW_NAMED_ENUM(PhaseType, Enter = 1, Search, Pay, Leave)

/// The kind of place that a guest walks to.
KESTROW_NAMED_ENUM(TargetType, Wander, Player, Exit, Payment, ItemTeleport, None)

/// A guest's mood.
KESTROW_NAMED_ENUM(EmotionType, Neutral, Happy, Annoyed, Confused, Patience)

/// The zones around a guest, nearest first.
KESTROW_NAMED_ENUM(DistanceType, Conversation, Address, Hearing, OutOfRange)

/// The key of a component's caption. It has no named members yet.
KESTROW_NAMED_ENUM(Label, )

} // namespace Zel::Trainer::Backend
