// The pages of the people module under their class names in PageFactories.
//
// "ExistingPersonPage" makes the existing-person check for the probe given as the arguments'
// object (an ExistingPerson, which the caller keeps): in add mode without a text, in merge mode
// titled with the text and leaving out the person whose identity is the number.
//
// "EditStudentPage" edits the student of the var::Identity given as the object (which holds the
// new student's identity after an add), else of the number; without either it adds a student.
//
// "ManagePeoplePage" lists the people, its search entry holding the text given. "ViewPersonPage"
// shows the person of the number, with the page context given as the object (or none);
// "EditPersonPage" and "DeletePersonPage" edit or delete the person of the var::Identity given as
// the object, else of the number (none adds a person); the delete opened so asks the drop rights
// on "user" and "student" both.
//
// "EditStudentAvetmissPage" edits the AVETMISS details of the student whose identity is the
// number, the object (a var::Identity) holding the row's identity after a save; given an
// AddEnrolmentDetail as the object, it is the AVETMISS step of the add-enrolment sequence.
//
// The trainer and subcontractor pages go by their class names too: "ManageTrainersPage" with the
// text in its picker, "ManageSubcontractoresPage" (so spelled); "SelectTrainerPage" and
// "SelectSubcontractorPage" fill the var::Identity given as the object (required) and take the text
// as typed; "ViewTrainerPage" shows the trainer of the number with the page context given as the
// object; the other edit, view and delete pages take the var::Identity given, else the number.
//
// "ViewStudentPage" and "ViewStudentAvetmissPage" show the student of the number with the page
// context given as the object (or none); "ViewStudentPage.withoutGrids" shows it without its
// enrolments and pre-enrolments. "DeleteStudentPage" deletes the student of the var::Identity
// given as the object, else of the number.
//
// "ViewTrainingOrganisationPage" shows the training organisation; "EditTrainingOrganisationPage"
// and "DeleteTrainingOrganisationPage" take the var::Identity given, else the number. The school
// pages go by their class names as the subcontractor pages do: "ManageSchoolsPage" with the text
// in its search entry, "SelectSchoolPage" filling the var::Identity given (required), the edit,
// view and delete pages taking the var::Identity given, else the number.
//
// "SearchStudentsPage" and "ManageStudentsPage" start with the text in their search field (the
// home page's quick search hands its typed text on); "SelectStudentPage" fills the var::Identity
// given as the object (required), with the text as typed and its own title.
//
// "SearchPlacementsPage" is the placement search; "ViewPlacementPage" shows the placement of the
// number with the page context given as the object (or none).
#pragma once

void registerPeoplePages();
